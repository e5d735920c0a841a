#pragma once
#include <curl/curl.h>

// The few libcurl calls the HTTP client makes, found in the library when the
// first request is made rather than when the program starts: libcurl brings
// some thirty libraries of its own (TLS, Kerberos, LDAP, SSH), and loading
// them would hold up every launch, the leaderboard used or not.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;

    // The library, loaded on the first call; null (with one logged line)
    // when it or one of its calls cannot be found.
    static const CurlLibrary* Get();
};
