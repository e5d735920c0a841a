/*
 * Looks up libcurl's functions by name at run time, once per process, and hands out the filled
 * table of pointers or null.
 */
#include "engine/http/CurlLibrary.h"

#include "engine/core/RuntimeLibrary.h"

namespace {

const CurlLibrary* Load() {
    // The soname libcurl has kept since 7.16, in its 8.x releases too.
    RuntimeLibrary library("libcurl.so.4", "The HTTP library");
    // Static because callers keep the returned pointer. It is returned only when the library
    // reports every lookup complete.
    static CurlLibrary curl{};
    library.Find(curl.globalInit, "curl_global_init");
    library.Find(curl.multiInit, "curl_multi_init");
    library.Find(curl.multiAddHandle, "curl_multi_add_handle");
    library.Find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    library.Find(curl.multiPerform, "curl_multi_perform");
    library.Find(curl.multiInfoRead, "curl_multi_info_read");
    library.Find(curl.easyInit, "curl_easy_init");
    library.Find(curl.easySetopt, "curl_easy_setopt");
    library.Find(curl.easyGetinfo, "curl_easy_getinfo");
    library.Find(curl.easyCleanup, "curl_easy_cleanup");
    library.Find(curl.easyStrerror, "curl_easy_strerror");
    return library.Complete() ? &curl : nullptr;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    // The initialiser runs once, so a failed load stays null and is not tried again.
    static const CurlLibrary* curl = Load();
    return curl;
}
