/*
 * Asks web services for the time, the public address and the location of an address, and turns
 * their answers into plain values. All requests go through getUncached, which asks for fresh
 * answers and logs failures. The parsers check an answer before they use it; one they can't read
 * is logged in shortened form and becomes the empty value, which callers also get when a request
 * fails.
 */
#include "services/network_lookups.h"

#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>

#include <arpa/inet.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/xml.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "services/excerpt.h"

namespace sb {
namespace {

/// An empty address fails without a request, and without a word in the log.
void getUncached(HttpRequest request, Http::Callback done) {
    request.headers["Cache-Control"] = "no-cache, no-store";
    request.headers["Pragma"] = "no-cache";
    // Noted before the move below, after which request.url can no longer be relied on.
    const bool asked = !request.url.empty();
    http().get(std::move(request), [asked, done = std::move(done)](const HttpReply& reply) {
        if (asked && !reply.ok()) log::warning("{}", reply.error);
        done(reply);
    });
}

template <class Result>
Result unreadable(std::string_view answer) {
    log::warning("a lookup's answer makes no sense: {}", excerpt(answer));
    return {};
}

LocalTime localTimeOf(std::time_t unixSeconds) {
    std::tm local{};
    localtime_r(&unixSeconds, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalTime fromDateHeader(const std::string& header) {
    constexpr const char* pattern = "%a, %d %b %Y %H:%M:%S GMT";
    std::tm universal{};
    std::istringstream in(header);
    // The classic locale keeps day and month names English, as the header has them, whatever
    // locale the program uses.
    in.imbue(std::locale::classic());
    in >> std::get_time(&universal, pattern);
    // timegm also normalises the fields, which the comparison below depends on: 31 Feb 2023
    // becomes 3 Mar 2023, no longer matches the header and is refused.
    const std::time_t unixSeconds = timegm(&universal);

    // Reading is lenient, so only a date that is written out the same again counts.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&universal, pattern);
    return out.str() == header ? localTimeOf(unixSeconds) : unreadable<LocalTime>(header);
}

/// Two characters, then the milliseconds since 1970.
LocalTime fromTimeService(std::string_view body) {
    constexpr double endOfYear9999 = 253'402'300'800'000;
    const std::string_view digits = body.size() > 2 ? trimmed(body.substr(2)) : "";
    // Stays -1 when there are no digits or the number is out of range for a double, so the range
    // check refuses those too.
    double milliseconds = -1;
    const bool whole = std::from_chars(digits.data(), digits.end(), milliseconds).ptr == digits.end();
    // Written as a negated range so that NaN, which from_chars accepts, is refused as well.
    if (!whole || !(milliseconds >= 0 && milliseconds < endOfYear9999)) return unreadable<LocalTime>(body);
    return localTimeOf(static_cast<std::time_t>(milliseconds / 1000));
}

// inet_pton stops at the first null character, so text containing one is refused before the end of
// it could go unnoticed. An in6_addr has room for either kind of address.
bool isIpLiteral(const std::string& text) {
    in6_addr parsed;
    return text.find('\0') == text.npos && (inet_pton(AF_INET, text.c_str(), &parsed) == 1 ||
                                            inet_pton(AF_INET6, text.c_str(), &parsed) == 1);
}

std::string locationCodeIn(std::string_view body) {
    // A real answer has a few hundred bytes; megabytes of elements would stall the frame.
    constexpr std::size_t longestAnswer = 64 << 10;
    const std::optional<XmlNode> document =
        body.size() <= longestAnswer ? XmlNode::parse(body) : std::nullopt;
    const XmlNode* query = document ? document->find("query") : nullptr;
    if (!query || query->children.size() < 3) return unreadable<std::string>(body);
    // The code is taken by position, as the third child of the query element, not by name.
    return query->children[2].innerText();
}

}  // namespace

void NetworkManager::GetTimeAsync(Callback<LocalTime> done) {
    const HttpHeaders headers{
        {"Accept", "text/html, application/xhtml+xml, */*"},
        {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
        {"Content-Type", "application/x-www-form-urlencoded"},
    };
    getUncached({settings().text("date_source"), headers}, [done](const HttpReply& dated) {
        if (!dated.ok()) {
            done({});
        } else if (dated.status == 200) {
            done(fromDateHeader(dated.header("date")));
        } else {
            // Reached only when the first reply is ok but its status is not 200. A first request
            // that fails outright ends with the unknown time, without asking here.
            getUncached({settings().text("time_service")}, [done](const HttpReply& timed) {
                done(timed.ok() ? fromTimeService(timed.body) : LocalTime());
            });
        }
    });
}

void NetworkManager::GetIP(Callback<std::string> done) {
    getUncached({settings().text("ip_echo")},
                [done](const HttpReply& reply) { done(reply.status == 200 ? reply.body : ""); });
}

void NetworkManager::GetLocationCode(const std::string& ip, Callback<std::string> done) {
    const std::string& service = settings().text("geolocation");
    const std::string address(trimmed(ip));
    // Stays empty for a bad address or when no service is set. getUncached then fails without a
    // request, and done still gets its empty text by the usual route. In a good address "::1"
    // becomes "%3A%3A1".
    std::string url;
    if (!isIpLiteral(address)) {
        log::warning("not an IP address: {}", excerpt(address));
    } else if (!service.empty()) {
        // The colon is the only character of an IP address that means something in a URL.
        url = service + replaced(address, ":", "%3A");
    }
    getUncached({url}, [done](const HttpReply& reply) {
        done(reply.status == 200 ? locationCodeIn(reply.body) : "");
    });
}

}  // namespace sb
