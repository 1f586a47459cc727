/*
 * Maps the data check's enums to fixed names, returned as views of string literals that stay valid
 * for the whole run.
 */
#include "analysis/data_check.hpp"

namespace tallyrise {

// The switch has no default, so a compiler can warn when a new reason has no name here. The return
// after it is reached only by a value outside the enum.
std::string_view leftOutReasonName(LeftOutReason reason) {
    switch (reason) {
    case LeftOutReason::noDate: return "noDate";
    case LeftOutReason::badDate: return "badDate";
    case LeftOutReason::noAmount: return "noAmount";
    case LeftOutReason::badAmount: return "badAmount";
    case LeftOutReason::zeroAmount: return "zeroAmount";
    case LeftOutReason::negativeAmount: return "negativeAmount";
    case LeftOutReason::testMode: return "testMode";
    case LeftOutReason::notSale: return "notSale";
    case LeftOutReason::unknownType: return "unknownType";
    case LeftOutReason::notPaid: return "notPaid";
    case LeftOutReason::unknownStatus: return "unknownStatus";
    case LeftOutReason::oneOff: return "oneOff";
    case LeftOutReason::afterThrough: return "afterThrough";
    }
    return "noDate";
}

std::string_view dateOrderSourceName(DateOrderSource source) {
    switch (source) {
    case DateOrderSource::values: return "values";
    case DateOrderSource::layout: return "layout";
    case DateOrderSource::guess: return "guess";
    case DateOrderSource::chosen: return "chosen";
    }
    // Also the name of the source used when nothing decided the order.
    return "guess";
}

}  // namespace tallyrise
