#include "platform/log/loggable_url.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* url;
    const char* plain;         // withoutCredentials
    const char* plainNoQuery;  // withoutCredentialsOrQuery
};

TEST(LoggableUrl, CredentialsNeverReachTheLog) {
    const Case cases[] = {
        {"https://example.org/feed.txt", "https://example.org/feed.txt", "https://example.org/feed.txt"},
        {"https://user:secret@example.org/a?key=1", "https://example.org/a?key=1", "https://example.org/a"},
        {"https://user@example.org", "https://example.org", "https://example.org"},
        // A password holding "@": everything up to the authority's last "@" goes.
        {"http://u:p@ss@host:8080/x#frag", "http://host:8080/x#frag", "http://host:8080/x"},
        // An "@" in the path or query is not a credential.
        {"https://host/path@x?mail=a@b", "https://host/path@x?mail=a@b", "https://host/path@x"},
        {"https://u:p@host?q=1", "https://host?q=1", "https://host"},
        {"not a url", "not a url", "not a url"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::withoutCredentials(c.url), c.plain) << c.url;
        EXPECT_EQ(platform::withoutCredentialsOrQuery(c.url), c.plainNoQuery) << c.url;
    }
}

}  // namespace
