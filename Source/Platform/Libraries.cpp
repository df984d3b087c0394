/*
 * Pins the libraries that a callback loads, by comparing the process's loaded objects before and
 * after it, and recognises a loadable library from its ELF header alone. The two jobs share no
 * state.
 */
#include "Platform/Libraries.h"

#include <cstring>
#include <set>
#include <string>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

namespace orvanta::platform
{
namespace
{

using Paths = std::set<std::string>;

Paths listLoadedLibraries()
{
    const auto addPath = [] (dl_phdr_info* library, size_t, void* paths)
    {
        static_cast<Paths*> (paths)->insert (library->dlpi_name);
        // Anything but zero would end the walk at the first library.
        return 0;
    };

    Paths paths;
    dl_iterate_phdr (addPath, &paths);
    return paths;
}

} // namespace

void keepLibrariesLoadedBy (const std::function<void()>& load)
{
    const auto loadedBefore = listLoadedLibraries();
    load();

    // RTLD_NOLOAD finds only what is still loaded, and RTLD_NODELETE marks it to stay, so
    // dlclose() merely gives back the reference taken here.
    for (const auto& path : listLoadedLibraries())
        if (! loadedBefore.contains (path))
            if (auto* library = dlopen (path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
                dlclose (library);
}

bool isSharedLibrary (const void* bytes, size_t size)
{
#if defined(__x86_64__)
    constexpr int machine = EM_X86_64;
#elif defined(__aarch64__)
    constexpr int machine = EM_AARCH64;
#else
#error "Name the ELF machine of this processor"
#endif
    constexpr int byteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    constexpr int wordSize = sizeof (void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    ElfW (Ehdr) header {};

    if (bytes == nullptr || size < sizeof (header))
        return false;

    // Copied rather than cast, as the bytes may not be aligned for the header.
    std::memcpy (&header, bytes, sizeof (header));
    return std::memcmp (header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == wordSize
           && header.e_ident[EI_DATA] == byteOrder && header.e_type == ET_DYN && header.e_machine == machine;
}

} // namespace orvanta::platform
