/*
 * Builds the texts about arrivals and port failures by filling in resource patterns.
 * ArrivalToolTip joins the formatted arrival time with the age from AgeText, while
 * DescribeWithArrival gives the time alone. Callers pass in the current time, and nothing is kept
 * between calls.
 */
#include "reading_notes.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "framework/base/system_error.h"
#include "framework/local_time.h"
#include "framework/string_resource.h"
#include "res/resource.h"

namespace {

CString Number(long long value) {
    return CString::FromUtf8(std::to_string(value));
}

}  // namespace

CString AgeText(std::chrono::system_clock::duration age) {
    using namespace std::chrono;
    const struct {
        system_clock::duration unit;
        UINT text;
    } units[] = {
        {days(1), IDS_AGE_DAYS},
        {hours(1), IDS_AGE_HOURS},
        {minutes(1), IDS_AGE_MINUTES},
    };
    CString text;
    // The units must stay ordered from largest to smallest, as the first that fits wins. Division
    // drops the remainder: 90 minutes gives 1 hour.
    for (const auto& unit : units) {
        if (age >= unit.unit) {
            AfxFormatString1(text, unit.text, Number(age / unit.unit));
            return text;
        }
    }
    // A negative age fits no unit above and ends here, where -5 seconds becomes 0.
    AfxFormatString1(text, IDS_AGE_SECONDS,
                     Number(std::max<long long>(duration_cast<seconds>(age).count(), 0)));
    return text;
}

CString ArrivalToolTip(std::chrono::system_clock::time_point arrival,
                       std::chrono::system_clock::time_point now) {
    CString text;
    AfxFormatString2(text, IDS_TIP_ARRIVAL, FormatLocalTime(arrival), AgeText(now - arrival));
    return text;
}

CString DescribeWithArrival(const CString& description,
                            std::chrono::system_clock::time_point arrival) {
    CString text;
    AfxFormatString2(text, IDS_DESC_ARRIVAL, description, FormatLocalTime(arrival));
    return text;
}

CString EndpointFailureText(int error) {
    CString text;
    if (error == EADDRINUSE) {
        text = LoadStringResource(IDS_PORT_IN_USE);
    } else {
        AfxFormatString1(text, IDS_PORT_FAILED, SystemErrorText(error));
    }
    return text;
}
