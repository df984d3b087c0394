#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::test
{

/** Runs the current test again, in a copy of this program with a network and mounts of its own (which needs root).
    There only the loopback interface exists, and names are asked of a name server at 127.0.0.1, with these resolver
    options. Returns true in the copy. The original waits for the copy, fails if the copy fails, and returns false.
*/
[[nodiscard]] bool runInPrivateNetwork (const juce::String& resolverOptions);

/** Answers the questions that reach 127.0.0.1 at the name server's port: every name is 127.0.0.1, or none is, or no
    answer comes at all. For a private network only.
*/
class NameServer : private juce::Thread
{
public:
    enum class Answer
    {
        none,
        notFound,
        loopback
    };

    explicit NameServer (Answer answer);
    ~NameServer() override;

    void setAnswer (Answer newAnswer) { answer = newAnswer; }
    int getNumQuestions() const { return numQuestions; }

private:
    void run() override;

    juce::DatagramSocket socket;
    std::atomic<Answer> answer;
    std::atomic<int> numQuestions { 0 };
};

} // namespace orvanta::test
