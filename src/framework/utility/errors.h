#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Halvory {

/// A caller passed something that the operation cannot work with.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// A required argument was absent.
class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(const std::string& parameter, const std::string& message = "A value is required")
      : ArgumentError(message + ". Parameter: " + parameter) {}
};

/// An argument lay outside the values that the operation knows.
class ArgumentOutOfRangeError : public ArgumentError {
 public:
  explicit ArgumentOutOfRangeError(const std::string& parameter, const std::string& message = "Out of range")
      : ArgumentError(message + ". Parameter: " + parameter) {}
};

/// The object is in no state for the operation.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The operation exists, but not for this object.
class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A value was not of the type that it was taken for.
class InvalidCastError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A text does not have the form that it should have.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file operation failed.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file that had to exist does not.
class NotFoundError : public IoError {
 public:
  using IoError::IoError;
};

/// The name of the error's class.
std::string ErrorTypeName(const std::exception& error);

/// The error's class and message, as log lines show it.
std::string DescribeError(const std::exception& error);

}  // namespace Halvory
