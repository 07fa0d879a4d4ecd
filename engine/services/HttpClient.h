#pragma once
// Plain GET requests for the online services (remote configuration, online leaderboard). Every
// request has a time limit and a size limit, follows only http:// and https:// links, and ends in a
// result or one error line; a request never holds the game: it runs beside the frame and the game
// polls for its end. Built over libcurl where the build has its headers, loaded at the first
// request; without it every request fails at once with a line saying so, and the callers fall back
// to what they have offline.
#include <cstddef>
#include <future>
#include <optional>
#include <string>

namespace engine {

struct HttpLimits {
    double timeoutSeconds = 3;         ///< the whole request, connection included
    std::size_t maxBytes = 64 * 1024;  ///< a longer answer is refused, not cut
};

struct HttpResult {
    std::optional<std::string> body;  ///< a complete 2xx answer within the limits
    std::string error;                ///< why there is no body ("timed out after 3 s", "HTTP 404" …)
};

/// True when this build can make requests at all.
bool HttpAvailable();

/// One GET, blocking until it ends (at most the time limit). For tests and worker threads.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits);

/// One GET on a worker thread; Poll() from the game's thread until it hands back the result.
class HttpRequest {
public:
    HttpRequest(std::string url, HttpLimits limits = {});
    /// Waits for a request still running (its time limit bounds the wait).
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// The result once the request has ended, else null; the same result on later calls.
    const HttpResult* Poll();

private:
    std::future<HttpResult> pending_;
    std::optional<HttpResult> result_;
};

}  // namespace engine
