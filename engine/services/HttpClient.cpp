/*
 * Fetches one web link over libcurl and turns the outcome into a body or one error line.
 * HttpRequest starts HttpGet on its own thread; HttpGet checks the link, then Perform gets the
 * library from LoadedCurl, sets up a handle and runs it while Collect gathers the bytes. The
 * worker and the polling thread share just the future, which Poll reads without blocking. Without
 * VASK_HAS_CURL the link check still comes first, then the request fails with a fixed line.
 */
#include "engine/services/HttpClient.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/services/UrlOpener.h"

#ifdef VASK_HAS_CURL
#include <SDL_loadso.h>
#include <curl/curl.h>
#endif

namespace engine {
namespace {

// Rounds down: 65536 gives "64 KiB", 1500 gives "1 KiB".
std::string Kibibytes(std::size_t bytes) {
    return std::to_string(bytes / 1024) + " KiB";
}

// Whole values print in seconds, the rest in milliseconds: 3.0 gives "3 s", 2.5 gives "2500 ms".
std::string Seconds(double seconds) {
    const double whole = std::round(seconds);
    return std::abs(seconds - whole) < 1e-6 ? std::to_string(static_cast<long long>(whole)) + " s"
                                            : std::to_string(static_cast<int>(seconds * 1000)) + " ms";
}

#ifdef VASK_HAS_CURL

struct Download {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// libcurl hands over the body piece by piece. With a limit of 65536, 60000 bytes held and 16384
// arriving make 76384 and are refused; a body of exactly 65536 passes.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download.body.size() + bytes > download.maxBytes) {
        // The short return reaches Perform as a general write error, so this flag is what tells it
        // that size was the cause.
        download.tooLarge = true;
        return 0;  // ends the transfer
    }
    download.body.append(data, bytes);
    return bytes;
}

#if defined(_WIN32)
constexpr const char* kCurlLibrary = "libcurl.dll";
#elif defined(__APPLE__)
constexpr const char* kCurlLibrary = "libcurl.4.dylib";
#else
constexpr const char* kCurlLibrary = "libcurl.so.4";
#endif

/// libcurl's entry points. The library, and the dozens under it (TLS, Kerberos, LDAP, ...), is
/// loaded at the first request, on that request's worker thread: linked to the game, the dynamic
/// loader would spend about 12 ms on them at every start before the first frame could show.
struct Curl {
    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
};

// The cast takes its type from the field passed in, so each field of Curl must match libcurl's own
// signature; nothing checks that at run time.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

/// The loaded library, or null when this machine has none (the same answer on every call).
const Curl* LoadedCurl() {
    // A local static is initialised once even when several workers arrive together; the later ones
    // wait for the first.
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        void* library = SDL_LoadObject(kCurlLibrary);
        if (!library) return std::nullopt;
        Curl curl;
        const bool complete = Resolve(library, "curl_global_init", curl.globalInit) &&
                              Resolve(library, "curl_easy_init", curl.easyInit) &&
                              Resolve(library, "curl_easy_setopt", curl.easySetopt) &&
                              Resolve(library, "curl_easy_perform", curl.easyPerform) &&
                              Resolve(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                              Resolve(library, "curl_easy_cleanup", curl.easyCleanup) &&
                              Resolve(library, "curl_easy_strerror", curl.easyStrerror);
        // The global init has to precede any easyInit. It is skipped when an entry point is
        // missing, as its own pointer may then be null.
        if (!complete || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            SDL_UnloadObject(library);
            return std::nullopt;
        }
        return curl;  // kept loaded until the game exits
    }();
    return loaded ? &*loaded : nullptr;
}

/// The settings of one request: its limits, its links (http and https only, also when
/// redirected), no signals (it runs on a worker thread).
void Configure(const Curl& api, CURL* curl, const std::string& url, const HttpLimits& limits,
               Download& download) {
    // 3 s becomes 3000 ms. Connecting gets the same figure as the whole transfer, so it uses up
    // that time and does not add to it.
    const long timeoutMs = static_cast<long>(limits.timeoutSeconds * 1000);
    api.easySetopt(curl, CURLOPT_URL, url.c_str());
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
    api.easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses a body whose announced length is too long; Collect covers lengths not known
    // beforehand.
    api.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    api.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    // libcurl keeps this pointer, so the Download must outlive easyPerform.
    api.easySetopt(curl, CURLOPT_WRITEDATA, &download);
    api.easySetopt(curl, CURLOPT_USERAGENT, "VaskStrike");
}

HttpResult Perform(const std::string& url, const HttpLimits& limits) {
    const Curl* api = LoadedCurl();
    if (!api) return {std::nullopt, std::string("no HTTP client on this machine (") + kCurlLibrary + " is missing)"};
    CURL* curl = api->easyInit();
    if (!curl) return {std::nullopt, "the HTTP client could not start"};
    Download download;
    download.maxBytes = limits.maxBytes;
    Configure(*api, curl, url, limits, download);
    const CURLcode code = api->easyPerform(curl);
    // The handle holds the status, so it is read before the cleanup; the cleanup precedes the
    // checks so that none of the returns below leaks the handle.
    long status = 0;
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api->easyCleanup(curl);
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return {std::nullopt, "the answer is larger than " + Kibibytes(limits.maxBytes)};
    if (code == CURLE_OPERATION_TIMEDOUT)
        return {std::nullopt, "no answer within " + Seconds(limits.timeoutSeconds)};
    if (code != CURLE_OK) return {std::nullopt, api->easyStrerror(code)};
    // An HTTP error such as 404 still completes with CURLE_OK, so its body is dropped here.
    if (status < 200 || status > 299) return {std::nullopt, "HTTP " + std::to_string(status)};
    return {std::move(download.body), {}};
}

#endif

}  // namespace

bool HttpAvailable() {
#ifdef VASK_HAS_CURL
    return LoadedCurl() != nullptr;
#else
    return false;
#endif
}

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
    if (!IsWebLink(url)) return {std::nullopt, "not an http:// or https:// link"};
#ifdef VASK_HAS_CURL
    return Perform(url, limits);
#else
    (void)limits;
    return {std::nullopt, "this build has no HTTP client (libcurl was missing)"};
#endif
}

// The explicit launch policy matters: a deferred task would never become ready for Poll. The
// lambda owns its copies of the link and limits.
HttpRequest::HttpRequest(std::string url, HttpLimits limits)
    : pending_(
          std::async(std::launch::async, [url = std::move(url), limits] { return HttpGet(url, limits); })) {}

HttpRequest::~HttpRequest() {
    if (pending_.valid()) pending_.wait();
}

// get() empties the future, so the result moves to result_ and valid() guards the later calls.
const HttpResult* HttpRequest::Poll() {
    if (!result_ && pending_.valid() &&
        pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        result_ = pending_.get();
    return result_ ? &*result_ : nullptr;
}

}  // namespace engine
