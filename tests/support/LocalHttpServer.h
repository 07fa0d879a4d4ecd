#pragma once
// The test's own HTTP server on 127.0.0.1 (tests/engine/services/http_fixture_server.py), started
// for the test and stopped with it; `url("/config.json")` names one of its answers.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace vask::test {

class LocalHttpServer {
public:
    LocalHttpServer() {
        const std::string command = "python3 " + std::string(VASK_HTTP_FIXTURE) + " & echo PID $!; wait";
        pipe_ = popen(command.c_str(), "r");
        char line[64];
        while (pipe_ && std::fgets(line, sizeof line, pipe_)) {
            if (std::sscanf(line, "PID %d", &pid_) == 1) continue;
            if (std::sscanf(line, "PORT %d", &port_) == 1) break;
        }
    }
    ~LocalHttpServer() {
        if (pid_ > 0) kill(pid_, SIGTERM);
        if (pipe_) pclose(pipe_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool running() const { return port_ > 0; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// A link to a port nothing listens on: every request to it is refused.
    static std::string RefusedUrl() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/config.json";
    }

private:
    FILE* pipe_ = nullptr;
    int pid_ = -1;
    int port_ = -1;
};

}  // namespace vask::test
