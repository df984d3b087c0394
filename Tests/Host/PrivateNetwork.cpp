/*
 * Runs a test in a network of its own, with a small name server on the loopback. In the ordinary
 * process, runInPrivateNetwork starts this program again under unshare for the current test alone,
 * and returns false. The copy knows itself by an environment variable: there the same call sets up
 * the loopback and the resolver's files and returns true, and the test goes on. After that a
 * NameServer can take port 53 and answer the look-ups on its own thread.
 */
#include "PrivateNetwork.h"

#include "Support/Testing.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvanta::test
{
namespace
{

constexpr auto optionsVariable = "ORVANTA_TEST_RESOLVER_OPTIONS";
constexpr int nameServerPort = 53;

// To be called right after a system call, while errno still holds its reason.
void check (bool succeeded, const char* what)
{
    if (! succeeded)
        throw std::runtime_error (std::string (what) + ": " + std::strerror (errno));
}

// In a new network namespace the loopback is down. Its flags are read first, so that the others
// stay as they are.
void bringUpLoopback()
{
    const int handle = socket (AF_INET, SOCK_DGRAM, 0);
    ifreq request {};
    std::strncpy (request.ifr_name, "lo", IFNAMSIZ - 1);
    check (ioctl (handle, SIOCGIFFLAGS, &request) == 0, "reading the loopback's flags");
    request.ifr_flags |= IFF_UP | IFF_RUNNING;
    check (ioctl (handle, SIOCSIFFLAGS, &request) == 0, "bringing up the loopback");
    close (handle);
}

/** The file stays for the life of the copy, which sees it in place of the system's own. */
void replaceSystemFile (const char* path, const juce::String& text)
{
    const auto file = juce::File::createTempFile ("conf");
    check (file.replaceWithText (text), "writing a configuration file");
    // The bind mount covers the path in the copy's own mount namespace, and leaves the system's
    // file as it was.
    check (mount (file.getFullPathName().toRawUTF8(), path, nullptr, MS_BIND, nullptr) == 0, path);
}

} // namespace

bool runInPrivateNetwork (const juce::String& resolverOptions)
{
    if (const auto* options = std::getenv (optionsVariable))
    {
        bringUpLoopback();
        replaceSystemFile ("/etc/resolv.conf", "nameserver 127.0.0.1\noptions " + juce::String (options) + "\n");
        // Names are looked up in the hosts file and then by DNS, with no other service in between.
        replaceSystemFile ("/etc/nsswitch.conf", "hosts: files dns\n");
        return true;
    }

    // Needs a running test, since there is no current test info outside one.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto filter = juce::String ("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const TempFolder folder;
    const auto log = folder["log"];

    // The program's path is resolved here, because in the child /proc/self/exe would be another
    // program.
    Subprocess copy ({ "env", juce::String (optionsVariable) + "=" + resolverOptions, "unshare", "--mount", "--net",
                       juce::File ("/proc/self/exe").getLinkedTarget().getFullPathName(), filter },
                     log);
    const auto status = copy.waitForExit (120000);
    // A failure in the copy becomes one of this test, with the copy's output as its message.
    EXPECT_EQ (status, 0) << log.loadFileAsString();
    return false;
}

//==============================================================================
NameServer::NameServer (Answer answerToGive) : Thread ("Name server"), answer (answerToGive)
{
    // Binds before the thread starts, so a question asked right after construction already waits
    // in the socket.
    if (! socket.bindToPort (nameServerPort, "127.0.0.1"))
        throw std::runtime_error ("The name server's port is taken");

    startThread();
}

NameServer::~NameServer()
{
    // Waits without a limit; run() looks at the exit flag about every 5 ms.
    stopThread (-1);
}

void NameServer::run()
{
    constexpr int headerSize = 12, questionTail = 4, answerCountByte = 7;
    std::array<char, 512> question {};

    while (! threadShouldExit())
    {
        if (socket.waitUntilReady (true, 5) != 1)
            continue;

        juce::String sender;
        int senderPort = 0;
        const auto size = socket.read (question.data(), (int) question.size(), false, sender, senderPort);

        // The header, then the name as labels that end with an empty one, then its type and class.
        auto end = (size_t) headerSize;

        // Each step skips a length byte and its label. For "late.peer" the end goes from 12 to 17
        // to 22, where the empty label is; that one, the type and the class bring it to 27.
        while (end < (size_t) std::max (size, 0) && question[end] != 0)
            end += (size_t) (unsigned char) question[end] + 1;

        end += 1 + questionTail;

        // Passes over a question that is cut short, and a failed read, whose size counts as 0.
        if (end > (size_t) std::max (size, 0))
            continue;

        // Counted before the choice of answer, so that a test can wait for a question that gets
        // none.
        ++numQuestions;

        if (answer == Answer::none)
            continue;

        // Repeats the header and the question, and leaves out whatever followed them.
        std::string reply (question.data(), end);
        const bool found = answer == Answer::loopback;
        reply[2] = (char) (0x80 | (reply[2] & 0x01));                    // a reply, with the question's recursion flag
        reply[3] = (char) (0x80 | (found ? 0 : 3));                      // recursion available; no error or no name
        std::fill (reply.begin() + 6, reply.begin() + headerSize, '\0'); // no answers, authorities or additions yet

        if (found)
        {
            reply[answerCountByte] = 1;
            // The length is given because the text contains zeros. The first two bytes point to
            // offset 12, where the question's name begins.
            reply += std::string ("\xc0\x0c\0\1\0\1\0\0\0\0\0\4\x7f\0\0\1", 16); // the name above, A, IN, TTL 0
        }

        socket.write (sender, senderPort, reply.data(), (int) reply.size());
    }
}

} // namespace orvanta::test
