#!/usr/bin/env python3
"""A local HTTP server for the online services' tests: good, slow, huge, non-JSON and badly typed
answers. Prints "PORT <n>" once listening on 127.0.0.1 and serves until killed."""
import http.server
import json
import sys
import time

ROUTES = {
    "/config.json": (200, json.dumps({"allAds_off": True, "showRewarded": 3, "version": "9.9"})),
    "/bad-type.json": (200, json.dumps({"allAds_off": "yes"})),
    "/not-json": (200, "<html><body>Welcome to the captive portal</body></html>"),
    "/huge.json": (200, json.dumps({"version": "x" * (200 * 1024)})),
    "/leaderboard.json": (200, json.dumps([
        {"playerID": 1, "playerName": "Kestrel", "playerFlagID": 3, "playerKills": 120, "playerHeadshots": 40},
        {"playerID": 2, "playerName": "Ashen", "playerFlagID": 9, "playerKills": 95, "playerHeadshots": 12}])),
    "/leaderboard-bad.json": (200, json.dumps([
        {"playerID": 1, "playerName": "N" * 80, "playerFlagID": 3, "playerKills": 1, "playerHeadshots": 0}])),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/slow"):
            time.sleep(3)
        status, body = ROUTES.get(self.path.replace("/slow", "", 1) or "/", (404, "not here"))
        data = body.encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        try:
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
