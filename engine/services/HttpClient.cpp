#include "engine/services/HttpClient.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/services/UrlOpener.h"

#ifdef VASK_HAS_CURL
#include <curl/curl.h>
#endif

namespace engine {
namespace {

std::string Kibibytes(std::size_t bytes) {
    return std::to_string(bytes / 1024) + " KiB";
}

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

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    const std::size_t bytes = size * count;
    if (download.body.size() + bytes > download.maxBytes) {
        download.tooLarge = true;
        return 0;  // ends the transfer
    }
    download.body.append(data, bytes);
    return bytes;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// The settings of one request: its limits, its links (http and https only, also when
/// redirected), no signals (it runs on a worker thread).
void Configure(CURL* curl, const std::string& url, const HttpLimits& limits, Download& download) {
    const long timeoutMs = static_cast<long>(limits.timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "VaskStrike");
}

HttpResult Perform(const std::string& url, const HttpLimits& limits) {
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return {std::nullopt, "the HTTP client could not start"};
    Download download;
    download.maxBytes = limits.maxBytes;
    Configure(curl, url, limits, download);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return {std::nullopt, "the answer is larger than " + Kibibytes(limits.maxBytes)};
    if (code == CURLE_OPERATION_TIMEDOUT)
        return {std::nullopt, "no answer within " + Seconds(limits.timeoutSeconds)};
    if (code != CURLE_OK) return {std::nullopt, curl_easy_strerror(code)};
    if (status < 200 || status > 299) return {std::nullopt, "HTTP " + std::to_string(status)};
    return {std::move(download.body), {}};
}

#endif

}  // namespace

bool HttpAvailable() {
#ifdef VASK_HAS_CURL
    return true;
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

HttpRequest::HttpRequest(std::string url, HttpLimits limits)
    : pending_(
          std::async(std::launch::async, [url = std::move(url), limits] { return HttpGet(url, limits); })) {}

HttpRequest::~HttpRequest() {
    if (pending_.valid()) pending_.wait();
}

const HttpResult* HttpRequest::Poll() {
    if (!result_ && pending_.valid() &&
        pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        result_ = pending_.get();
    return result_ ? &*result_ : nullptr;
}

}  // namespace engine
