// Libraries opened by soname on first use (see shared_library.h).

#include "os/shared_library.h"

#include <cstdlib>

namespace brambleton::os {

std::string loadFailureText(const LibraryInfo& library, std::string_view reason) {
    std::string text(library.neededFor);
    text += " needs ";
    text += library.name;
    text += " (";
    text += library.package;
    text += "); it could not be loaded: ";
    text += reason;
    return text;
}

// Walks the comma-separated entries from the left, and the first match wins. With "a=x,b=y",
// soname "b" skips the first entry and gives "y"; "c" matches neither and comes back unchanged. An
// entry without "=" is passed over.
std::string sonameToOpen(std::string_view soname, std::string_view setting) {
    while (!setting.empty()) {
        const std::size_t comma = setting.find(',');
        const std::string_view entry = setting.substr(0, comma);
        // Without a further comma this was the last entry, and emptying the setting ends the loop.
        setting = comma == std::string_view::npos ? std::string_view{} : setting.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos && entry.substr(0, equals) == soname) {
            return std::string(entry.substr(equals + 1));
        }
    }
    return std::string(soname);
}

Result<SharedLibrary> SharedLibrary::open(const LibraryInfo& library) {
    const char* setting = ::secure_getenv("BRAMBLETON_LIBRARIES");
    const std::string name = sonameToOpen(library.soname, setting != nullptr ? setting : "");
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        // dlerror() clears its message when read, so the pointer is kept and tested instead of
        // calling it twice.
        const char* why = ::dlerror();
        return Failure{loadFailureText(library, why != nullptr ? why : name + ": cannot be opened"), true};
    }
    return SharedLibrary(handle);
}

void* SharedLibrary::symbol(const char* name) const noexcept {
    ::dlerror();  // clear an earlier failure, so the next dlerror() is about this one
    // On failure the reason stays in dlerror(), where SymbolBinder fetches it next.
    return ::dlsym(handle_.get(), name);
}

}  // namespace brambleton::os
