/*
 * Writes and reads numbers, capitals and dates through ICU. A Culture builds its two number
 * formatters at once and its date format on first use, and the results come back through ToUtf8.
 * ISO dates use the root locale instead, which keeps them the same in every culture.
 */
#include "engine/text/culture.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/math.h"

namespace engine {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

void Check(UErrorCode status) {
    // ICU's warnings, such as one about falling back to default data, are not failures and pass.
    if (U_FAILURE(status)) throw FatalError(fmt::format("no culture data: {}", u_errorName(status)));
}

std::string Format(const icu::number::LocalizedNumberFormatter& formatter, double number) {
    UErrorCode status = U_ZERO_ERROR;
    return ToUtf8(formatter.formatDouble(number, status).toString(status));
}

std::string Format(const icu::DateFormat& format, DateTime time) {
    icu::UnicodeString text;
    // DateTime and UDate both count milliseconds from 1970, so the count needs no conversion.
    return ToUtf8(format.format(static_cast<UDate>(time.time_since_epoch().count()), text));
}

icu::SimpleDateFormat IsoFormat(const char16_t* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, icu::Locale::getRoot(), status);
    Check(status);
    // A lenient calendar would read 2031-02-30 as 2 March. A strict one refuses it.
    format.setCalendarLenient(false);
    return format;
}

std::optional<DateTime> ParseWhole(const icu::DateFormat& format, const icu::UnicodeString& text) {
    icu::ParsePosition position;
    const UDate time = format.parse(text, position);
    // parse is content with a matching start, so the end position must be checked: "y-MM-dd" stops
    // at 10 in the 16 characters of "2031-03-09 11:05". A failed parse leaves the position at 0,
    // which would equal the length of an empty text.
    if (text.isEmpty() || position.getIndex() != text.length()) return std::nullopt;
    return DateTime(std::chrono::milliseconds(std::llround(time)));
}

}  // namespace

struct Culture::Formats {
    // Made on first use: it loads calendar and time-zone data, which the first frame does not need.
    const icu::DateFormat& DateAndTime() {
        if (!dateAndTime) {
            UErrorCode status = U_ZERO_ERROR;
            // The skeleton names only the fields. The locale decides their order and separators,
            // and "j" takes its 12- or 24-hour clock.
            dateAndTime.reset(icu::DateFormat::createInstanceForSkeleton(u"yMdjms", locale, status));
            Check(status);
            dateAndTime->setCalendarLenient(false);
        }
        return *dateAndTime;
    }

    // Declared before the formatters, whose initializers read it; plain likewise comes before
    // grouped.
    icu::Locale locale;
    // Half-up rounding turns 0.125 into 0.13 at two decimals, where ICU's default gives 0.12. The
    // sign setting drops the minus from a negative zero.
    icu::number::LocalizedNumberFormatter plain = icu::number::NumberFormatter::withLocale(locale)
                                                      .grouping(UNUM_GROUPING_OFF)
                                                      .sign(UNUM_SIGN_NEGATIVE)
                                                      .roundingMode(UNUM_ROUND_HALFUP)
                                                      .precision(icu::number::Precision::unlimited());
    // Groups four-digit numbers even in locales that by default leave them whole, such as Spanish.
    icu::number::LocalizedNumberFormatter grouped = plain.grouping(UNUM_GROUPING_ON_ALIGNED);
    std::unique_ptr<icu::DateFormat> dateAndTime;
};

Culture::Culture(const std::string& name) : formats_(std::make_unique<Formats>(icu::Locale(name.c_str()))) {}

Culture::~Culture() = default;

std::string Culture::Grouped(std::int64_t number) const {
    UErrorCode status = U_ZERO_ERROR;
    return ToUtf8(formats_->grouped.formatInt(number, status).toString(status));
}

std::string Culture::Fixed(double number, int decimals) const {
    // precision returns a changed copy, so plain itself keeps its unlimited decimals.
    return Format(formats_->plain.precision(icu::number::Precision::fixedFraction(decimals)), number);
}

std::string Culture::General(float number) const {
    // Simply cast to double, 0.1f would come out as 0.10000000149011612 at unlimited precision.
    return Format(formats_->plain, WidenedByDigits(number));
}

std::string Culture::ToUpper(std::string_view text) const {
    // Case depends on the locale: in Turkish, "i" becomes a dotted capital.
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(formats_->locale));
}

std::string Culture::FormatDateTime(DateTime time) const {
    return Format(formats_->DateAndTime(), time);
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
    const icu::UnicodeString trimmed = icu::UnicodeString::fromUTF8(text).trim();
    // Works on a copy, because the culture's own format at the end needs the text with its "T"s
    // intact.
    const icu::UnicodeString iso = icu::UnicodeString(trimmed).findAndReplace(u"T", u" ");
    icu::SimpleDateFormat isoFormat = IsoFormat(u"");
    // Each pattern must match the whole text. "2031-03-09T23:05:07+03:00" leaves its offset over
    // in the first and is read by the second, as 20:05:07 UTC.
    for (const char16_t* pattern : {u"y-MM-dd HH:mm:ss", u"y-MM-dd HH:mm:ssXXX", u"y-MM-dd HH:mm:ss.S",
                                    u"y-MM-dd HH:mm:ss.SXXX", u"y-MM-dd HH:mm", u"y-MM-dd"}) {
        isoFormat.applyPattern(pattern);
        if (const auto time = ParseWhole(isoFormat, iso)) return time;
    }
    return ParseWhole(formats_->DateAndTime(), trimmed);
}

std::string FormatIsoDate(DateTime time) {
    // The day is that of the device's time zone: 23:30 UTC on 9 March gives 2031-03-10 at UTC+3.
    return Format(IsoFormat(u"yyyy-MM-dd"), time);
}

std::optional<std::string> EnglishLanguageName(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    const icu::Locale language(std::string(code).c_str());
    // For an unknown code ICU would give the code itself back as the name, so a code without a
    // three-letter equivalent is refused first.
    if (*language.getISO3Language() == '\0') return std::nullopt;
    icu::UnicodeString name;
    return ToUtf8(language.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

}  // namespace engine
