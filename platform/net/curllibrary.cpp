/*
 * Loads libcurl at run time and fills CurlLibrary with the function pointers the program calls.
 * curlLibrary loads at most once, safely across threads. When the library or any of its functions
 * is absent, every call throws a German NetError.
 */
#include "platform/net/curllibrary.h"

#include "platform/net/network.h"

#include <dlfcn.h>
#include <mutex>
#include <optional>

namespace net {

namespace {

const char* const libraryFile = "libcurl.so.4";

template <class F>
bool resolve(void* library, const char* name, F& function) {
    // dlsym gives null for a missing name, which stops the && chain in open at the first gap.
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> open() {
    // RTLD_NOW resolves the library's own dependencies at once, so a broken installation fails
    // here rather than at a later call. RTLD_LOCAL keeps its symbols out of the global namespace.
    void* library = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    CurlLibrary c{};
    const bool complete =
        resolve(library, "curl_global_init", c.global_init) && resolve(library, "curl_easy_init", c.easy_init) &&
        resolve(library, "curl_easy_cleanup", c.easy_cleanup) && resolve(library, "curl_easy_setopt", c.easy_setopt) &&
        resolve(library, "curl_easy_perform", c.easy_perform) &&
        resolve(library, "curl_easy_strerror", c.easy_strerror) &&
        resolve(library, "curl_slist_append", c.slist_append) &&
        resolve(library, "curl_slist_free_all", c.slist_free_all) && resolve(library, "curl_mime_init", c.mime_init) &&
        resolve(library, "curl_mime_free", c.mime_free) && resolve(library, "curl_mime_addpart", c.mime_addpart) &&
        resolve(library, "curl_mime_data", c.mime_data) && resolve(library, "curl_mime_type", c.mime_type) &&
        resolve(library, "curl_mime_filedata", c.mime_filedata) &&
        resolve(library, "curl_mime_encoder", c.mime_encoder);
    if (!complete) return std::nullopt;  // the library stays open: it is the process's for good
    // This runs once, inside call_once, before any handle is made.
    c.global_init(CURL_GLOBAL_DEFAULT);
    return c;
}

}  // namespace

const CurlLibrary& curlLibrary() {
    static std::once_flag opened;
    static std::optional<CurlLibrary> library;
    // A failed load is not retried: call_once has run, library stays empty, and every later call
    // throws.
    std::call_once(opened, [] { library = open(); });
    if (!library)
        throw NetError(QStringLiteral("Die Internet-Verbindung kann nicht vorbereitet werden: die Bibliothek %1 "
                                      "fehlt oder ist unvollständig.")
                           .arg(QString::fromLatin1(libraryFile)));
    return *library;
}

}  // namespace net
