/*
 * Turns an exception into text for log lines, using its class name and message.
 */
#include "framework/utility/errors.h"

#include "framework/utility/type_id.h"

namespace Halvory {

// `typeid` on this polymorphic reference gives the thrown class, not `std::exception`.
std::string ErrorTypeName(const std::exception& error) { return ClassName(typeid(error)); }

std::string DescribeError(const std::exception& error) { return ErrorTypeName(error) + ": " + error.what(); }

}  // namespace Halvory
