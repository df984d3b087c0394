#include "Platform/Libraries.h"

#include <set>
#include <string>

#include <dlfcn.h>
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

    for (const auto& path : listLoadedLibraries())
        if (! loadedBefore.contains (path))
            if (auto* library = dlopen (path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
                dlclose (library);
}

} // namespace orvanta::platform
