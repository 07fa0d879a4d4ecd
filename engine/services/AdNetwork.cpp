/*
 * Maps ad errors and completions to fixed names for logs. The switches have no default, so
 * compilers can warn when a new enumerator lacks a case; a value outside the enumerators falls
 * through to UNKNOWN.
 */
#include "engine/services/AdNetwork.h"

namespace engine {

const char* AdErrorName(AdError error) {
    switch (error) {
        case AdError::NotInitialized:
            return "NOT_INITIALIZED";
        case AdError::NoFill:
            return "NO_FILL";
        case AdError::NotReady:
            return "NOT_READY";
        case AdError::Internal:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* AdCompletionName(AdCompletion completion) {
    switch (completion) {
        case AdCompletion::Skipped:
            return "SKIPPED";
        case AdCompletion::Completed:
            return "COMPLETED";
        case AdCompletion::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

}  // namespace engine
