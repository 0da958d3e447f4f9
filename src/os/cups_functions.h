/*
 * Holds the table of CUPS entry points through which the printing code makes its CUPS calls, in
 * place of linking to the library. The table starts out with null pointers; bindAll then hands
 * each pointer, with its symbol name, to a callable supplied by the loader. Nothing may be called
 * through the table until that has succeeded. Adding a function takes two edits, a member and its
 * bind line.
 */
#pragma once
// The functions of the CUPS client library (libcups2) that printing calls,
// resolved when printing first needs them (os/shared_library.h). Each member
// is named like the C function it holds. Only os/cups_printer.cpp includes
// this header: it is the only code that includes a CUPS header.

#include <cups/cups.h>

#include "os/shared_library.h"

namespace brambleton::os {

// Passed to loadLibrary by both queues() and print(). The soname carries the ABI version 2, which
// must fit the header the pointer types are taken from.
inline constexpr LibraryInfo CupsLibrary{"libcups.so.2", "the CUPS library", "libcups2", "Printing"};

// Each type is taken by decltype from the CUPS header, so a signature cannot drift from the
// declaration. The operand is not evaluated, so it creates no link dependency on libcups. The
// leading :: is needed because the member has the same name as the C function.
struct CupsFunctions {
    decltype(&::cupsAddIntegerOption) cupsAddIntegerOption = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsFreeOptions) cupsFreeOptions = nullptr;
    decltype(&::cupsGetDests2) cupsGetDests2 = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsUser) cupsUser = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippAddStrings) ippAddStrings = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippErrorString) ippErrorString = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetCount) ippGetCount = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippPort) ippPort = nullptr;

    // The callable receives each pointer by reference so that it can fill it in, and is itself
    // taken by reference so that what it records stays with the caller. The string must match the
    // exported C symbol exactly: the compiler checks the pointer's type but not the spelling. A
    // member left out here would stay null.
    template <class Bind>
    void bindAll(Bind& bind) {
        bind(cupsAddIntegerOption, "cupsAddIntegerOption");
        bind(cupsCancelJob2, "cupsCancelJob2");
        bind(cupsCreateJob, "cupsCreateJob");
        bind(cupsDoRequest, "cupsDoRequest");
        bind(cupsFinishDocument, "cupsFinishDocument");
        bind(cupsFreeDests, "cupsFreeDests");
        bind(cupsFreeOptions, "cupsFreeOptions");
        bind(cupsGetDests2, "cupsGetDests2");
        bind(cupsGetOption, "cupsGetOption");
        bind(cupsLastError, "cupsLastError");
        bind(cupsLastErrorString, "cupsLastErrorString");
        bind(cupsServer, "cupsServer");
        bind(cupsStartDocument, "cupsStartDocument");
        bind(cupsUser, "cupsUser");
        bind(cupsWriteRequestData, "cupsWriteRequestData");
        bind(httpAssembleURIf, "httpAssembleURIf");
        bind(ippAddString, "ippAddString");
        bind(ippAddStrings, "ippAddStrings");
        bind(ippDelete, "ippDelete");
        bind(ippErrorString, "ippErrorString");
        bind(ippFindAttribute, "ippFindAttribute");
        bind(ippGetCount, "ippGetCount");
        bind(ippGetInteger, "ippGetInteger");
        bind(ippGetString, "ippGetString");
        bind(ippNewRequest, "ippNewRequest");
        bind(ippPort, "ippPort");
    }
};

}  // namespace brambleton::os
