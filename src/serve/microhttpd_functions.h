#pragma once
// The functions of libmicrohttpd that the leaderboard's server calls, resolved
// when a server first starts (os/shared_library.h). Each member is named like
// the C function it holds. Only serve/server.cpp includes this header: it is
// the only code that includes the microhttpd header.
//
// MHD_start_daemon is variadic; its slot keeps the library's own prototype,
// and the server hands it every option in one MHD_OPTION_ARRAY of typed
// MHD_OptionItem entries, so the variadic part is always the same three
// arguments (MHD_OPTION_ARRAY, the array, MHD_OPTION_END).

#include <microhttpd.h>

#include "os/shared_library.h"

namespace brambleton::serve {

inline constexpr os::LibraryInfo MicrohttpdLibrary{"libmicrohttpd.so.12", "the microhttpd library", "libmicrohttpd12",
                                                   "The leaderboard"};

struct MicrohttpdFunctions {
    decltype(&::MHD_add_response_header) MHD_add_response_header = nullptr;
    decltype(&::MHD_create_response_from_buffer) MHD_create_response_from_buffer = nullptr;
    decltype(&::MHD_create_response_from_buffer_with_free_callback_cls)
        MHD_create_response_from_buffer_with_free_callback_cls = nullptr;
    decltype(&::MHD_create_response_from_callback) MHD_create_response_from_callback = nullptr;
    decltype(&::MHD_destroy_response) MHD_destroy_response = nullptr;
    decltype(&::MHD_get_connection_info) MHD_get_connection_info = nullptr;
    decltype(&::MHD_get_connection_values) MHD_get_connection_values = nullptr;
    decltype(&::MHD_http_unescape) MHD_http_unescape = nullptr;
    decltype(&::MHD_lookup_connection_value) MHD_lookup_connection_value = nullptr;
    decltype(&::MHD_queue_response) MHD_queue_response = nullptr;
    decltype(&::MHD_quiesce_daemon) MHD_quiesce_daemon = nullptr;
    decltype(&::MHD_resume_connection) MHD_resume_connection = nullptr;
    decltype(&::MHD_start_daemon) MHD_start_daemon = nullptr;
    decltype(&::MHD_stop_daemon) MHD_stop_daemon = nullptr;
    decltype(&::MHD_suspend_connection) MHD_suspend_connection = nullptr;

    template <class Bind>
    void bindAll(Bind& bind) {
        bind(MHD_add_response_header, "MHD_add_response_header");
        bind(MHD_create_response_from_buffer, "MHD_create_response_from_buffer");
        bind(MHD_create_response_from_buffer_with_free_callback_cls,
             "MHD_create_response_from_buffer_with_free_callback_cls");
        bind(MHD_create_response_from_callback, "MHD_create_response_from_callback");
        bind(MHD_destroy_response, "MHD_destroy_response");
        bind(MHD_get_connection_info, "MHD_get_connection_info");
        bind(MHD_get_connection_values, "MHD_get_connection_values");
        bind(MHD_http_unescape, "MHD_http_unescape");
        bind(MHD_lookup_connection_value, "MHD_lookup_connection_value");
        bind(MHD_queue_response, "MHD_queue_response");
        bind(MHD_quiesce_daemon, "MHD_quiesce_daemon");
        bind(MHD_resume_connection, "MHD_resume_connection");
        bind(MHD_start_daemon, "MHD_start_daemon");
        bind(MHD_stop_daemon, "MHD_stop_daemon");
        bind(MHD_suspend_connection, "MHD_suspend_connection");
    }
};

}  // namespace brambleton::serve
