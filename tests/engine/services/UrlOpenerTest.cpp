// Only web links reach the platform's opener.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"

TEST(UrlOpener, OnlyHttpAndHttpsLinksCountAsWebLinks) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme may be in either case, but something must follow it, and spaces and control
    // characters are refused anywhere. Bytes above ASCII must form valid UTF-8: C3 A9 is a proper
    // é, while a lone FF and the overlong C0 AF are not.
    for (const Case c :
         {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
          Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"", false}, Case{"https://example.com/a b", false}, Case{"https://x.com\n--flag", false},
          Case{" https://example.com", false}, Case{"https://example.com/caf\xC3\xA9", true},
          Case{"https://example.com/\xE2\x80\xAEgpj.exe", false} /* right-to-left override */,
          Case{"https://example.com/\xC2\x85next", false} /* C1 next line */,
          Case{"https://example.com/\xFF", false}, Case{"https://example.com/\xC0\xAF", false}})
        EXPECT_EQ(engine::IsWebLink(c.url), c.web) << c.url;
    // Well formed but for its length of 100,020 characters, so only a length limit can refuse it.
    EXPECT_FALSE(engine::IsWebLink("https://example.com/" + std::string(100000, 'a')));
}

TEST(UrlOpener, AnythingElseIsRefusedWithALogLine) {
    // Has to exist before the call, since it collects what is logged during its lifetime.
    engine::LogCapture log;
    EXPECT_FALSE(engine::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.ContainsError("Not a web link"));
}
