#pragma once
// Libraries loaded when the program first needs them, not at start-up. A text
// report and the windows use none of the heavy libraries (printing, PDF, the
// leaderboard), so the program does not link them: each is opened by its
// soname on first use and the functions the program calls are resolved into
// one table per library, all at once. A library that is missing, or lacks one
// of the functions, is one clear failure that names it and its package.
//
// The pattern, for each library:
//
//     struct CairoFunctions {
//         decltype(&::cairo_create) create = nullptr;
//         decltype(&::cairo_destroy) destroy = nullptr;
//         template <class Bind>
//         void bindAll(Bind& bind) {
//             bind(create, "cairo_create");
//             bind(destroy, "cairo_destroy");
//         }
//     };
//     constexpr os::LibraryInfo cairoLibrary{"libcairo.so.2", "the cairo library", "libcairo2", "PDF output"};
//
//     os::Result<os::LoadedLibrary<CairoFunctions>> cairo = os::loadLibrary<CairoFunctions>(cairoLibrary);
//     if (!cairo) return cairo.failure();
//     cairo->fn.create(surface);
//
// Test seam: the environment variable BRAMBLETON_LIBRARIES, a comma-separated
// list of SONAME=OTHER, makes the loader open OTHER where the program asks for
// SONAME: a name that does not exist stands for a missing library, a library
// without the functions for an old one. It is ignored in a set-user-ID or
// set-group-ID program.

#include <dlfcn.h>

#include <memory>
#include <string>
#include <string_view>

#include "os/result.h"

namespace brambleton::os {

// What the program knows of a library it loads on first use.
struct LibraryInfo {
    std::string_view soname;     // what dlopen is given: "libcairo.so.2"
    std::string_view name;       // for the user: "the cairo library"
    std::string_view package;    // the Debian package that installs it: "libcairo2"
    std::string_view neededFor;  // what uses it, as a sentence's subject: "PDF output"
};

// "PDF output needs the cairo library (libcairo2); it could not be loaded: REASON"
[[nodiscard]] std::string loadFailureText(const LibraryInfo& library, std::string_view reason);

// The name to open for soname under the test seam's setting (the value of
// BRAMBLETON_LIBRARIES): soname itself unless the setting names a substitute.
[[nodiscard]] std::string sonameToOpen(std::string_view soname, std::string_view setting);

// An open library; closed when the last handle goes. The library stays mapped
// after that (RTLD_NODELETE): the next use opens it again at no cost, and no
// library with exit handlers (fontconfig, GnuTLS) is ever unmapped under them.
class SharedLibrary {
public:
    // Opens the library (resolving every symbol now, RTLD_NOW), after the test
    // seam. The failure's text is loadFailureText with dlerror()'s reason.
    [[nodiscard]] static Result<SharedLibrary> open(const LibraryInfo& library);

    // The address of the named symbol; nullptr when the library lacks it.
    [[nodiscard]] void* symbol(const char* name) const noexcept;

private:
    struct Closer {
        void operator()(void* handle) const noexcept { ::dlclose(handle); }
    };
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    std::unique_ptr<void, Closer> handle_;
};

// A library and its table of functions, all resolved.
template <class Functions>
struct LoadedLibrary {
    SharedLibrary library;  // keeps the functions valid
    Functions fn;
};

namespace detail {
// Handed to Functions::bindAll: puts each symbol's address into its slot and
// remembers why the first missing one is missing.
class SymbolBinder {
public:
    explicit SymbolBinder(const SharedLibrary& library) : library_(library) {}

    template <class Function>
    void operator()(Function*& slot, const char* name) {
        void* address = library_.symbol(name);
        if (address == nullptr) {
            if (missing_.empty()) {
                const char* why = ::dlerror();
                missing_ = why != nullptr ? why : std::string("undefined symbol: ") + name;
            }
            return;
        }
        // POSIX guarantees that a dlsym() address converts to a function pointer.
        slot = reinterpret_cast<Function*>(address);
    }

    // dlerror()'s text for the first symbol the library lacks; empty when all
    // were found.
    [[nodiscard]] const std::string& missing() const { return missing_; }

private:
    const SharedLibrary& library_;
    std::string missing_;
};
}  // namespace detail

// Opens the library and resolves every function of its table; fails, naming
// the library, its package and the reason, when it cannot be opened or lacks
// any of them.
template <class Functions>
[[nodiscard]] Result<LoadedLibrary<Functions>> loadLibrary(const LibraryInfo& library) {
    Result<SharedLibrary> opened = SharedLibrary::open(library);
    if (!opened) return opened.failure();
    LoadedLibrary<Functions> loaded{std::move(*opened), Functions{}};
    detail::SymbolBinder bind(loaded.library);
    loaded.fn.bindAll(bind);
    if (!bind.missing().empty()) {
        return Failure{loadFailureText(library, bind.missing()), true};
    }
    return loaded;
}

}  // namespace brambleton::os
