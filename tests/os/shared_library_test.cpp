// Libraries opened by soname on first use: the table of functions resolved at
// once, and the failure that names the library, its package and the reason.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "os/shared_library.h"

namespace brambleton::os {
namespace {

// A library every machine has, standing for the heavy ones.
struct MathFunctions {
    // Taking the type from the header's declaration keeps the pointer in step with the real
    // signature. It stays null until bindAll fills it.
    decltype(&::ilogb) binaryExponent = nullptr;
    decltype(&::hypot) hypotenuse = nullptr;
    // The loader supplies bind, which takes a slot and the symbol's name; the name must belong to
    // the function whose type the slot has.
    template <class Bind>
    void bindAll(Bind& bind) {
        bind(binaryExponent, "ilogb");
        bind(hypotenuse, "hypot");
    }
};

// The same library asked for a function it does not have.
struct NewerMathFunctions {
    decltype(&::ilogb) binaryExponent = nullptr;
    // The type of cbrt just gives the slot a valid function type; the name bound to it below is
    // one that the library lacks.
    decltype(&::cbrt) missing = nullptr;
    template <class Bind>
    void bindAll(Bind& bind) {
        bind(binaryExponent, "ilogb");
        bind(missing, "brambleton_no_such_function");
    }
};

// The fields are the soname, the name in words, the package and what needs it. They make the
// message "Arithmetic needs the maths library (libc6); ...".
constexpr LibraryInfo mathLibrary{"libm.so.6", "the maths library", "libc6", "Arithmetic"};

TEST(SharedLibrary, ResolvesTheWholeTable) {
    Result<LoadedLibrary<MathFunctions>> math = loadLibrary<MathFunctions>(mathLibrary);
    ASSERT_TRUE(math) << math.error();
    // 1024 is 2 to the power 10, and 3, 4, 5 is a right triangle, so both results are exact and
    // can be compared with ==.
    EXPECT_EQ(math->fn.binaryExponent(1024.0), 10);
    EXPECT_EQ(math->fn.hypotenuse(3.0, 4.0), 5.0);
}

TEST(SharedLibrary, FailureNamesTheLibraryItsPackageAndTheReason) {
    const LibraryInfo absent{"libbrambleton-absent.so.7", "the absent library", "libabsent7", "Nothing"};
    Result<LoadedLibrary<MathFunctions>> missingLibrary = loadLibrary<MathFunctions>(absent);
    ASSERT_FALSE(missingLibrary);
    EXPECT_TRUE(missingLibrary.failure().libraryNotLoaded);
    EXPECT_EQ(missingLibrary.error(),
              "Nothing needs the absent library (libabsent7); it could not be loaded: "
              "libbrambleton-absent.so.7: cannot open shared object file: No such file or directory");

    // Here the library opens and its first function exists, yet one unresolved name fails the
    // whole load, with the same flag as an absent library.
    Result<LoadedLibrary<NewerMathFunctions>> missingSymbol = loadLibrary<NewerMathFunctions>(mathLibrary);
    ASSERT_FALSE(missingSymbol);
    EXPECT_TRUE(missingSymbol.failure().libraryNotLoaded);
    // The start and the symbol are checked separately, since the loader's text between them can
    // hold a path that differs between systems.
    EXPECT_TRUE(
        missingSymbol.error().starts_with("Arithmetic needs the maths library (libc6); it could not be loaded: "))
        << missingSymbol.error();
    EXPECT_NE(missingSymbol.error().find("undefined symbol: brambleton_no_such_function"), std::string::npos)
        << missingSymbol.error();
}

TEST(SharedLibrary, TheSeamNamesASubstitute) {
    struct Case {
        const char* setting;
        const char* opened;
    };
    // The setting is a comma-separated list of soname=substitute pairs. Names must match in full,
    // so libm.so.6.1 and libm.so leave libm.so.6 alone; an entry without "=" is skipped, and an
    // empty substitute is passed on as an empty name.
    for (const Case& c : {Case{"", "libm.so.6"}, Case{"libm.so.6=libx.so.1", "libx.so.1"},
                          Case{"libz.so.1=liby.so,libm.so.6=libx.so.1", "libx.so.1"},
                          Case{"libm.so.6.1=libx.so.1,libm.so=liby.so", "libm.so.6"}, Case{"libm.so.6=", ""},
                          Case{"garbage,,libm.so.6", "libm.so.6"}}) {
        EXPECT_EQ(sonameToOpen("libm.so.6", c.setting), c.opened) << c.setting;
    }

    ASSERT_EQ(::setenv("BRAMBLETON_LIBRARIES", "libm.so.6=libbrambleton-absent.so.7", 1), 0);
    // The load has to run while the variable is set. The variable is cleared before the
    // assertions, because a failing ASSERT would return and leave it set for later tests.
    Result<LoadedLibrary<MathFunctions>> math = loadLibrary<MathFunctions>(mathLibrary);
    ::unsetenv("BRAMBLETON_LIBRARIES");
    ASSERT_FALSE(math);
    EXPECT_NE(math.error().find("libbrambleton-absent.so.7: cannot open"), std::string::npos) << math.error();
}

}  // namespace
}  // namespace brambleton::os
