/// \file
/// Errors raised by the controls and by the platforms they run on.
///
/// Every failure that reaches a host is an exception derived from ryx::Error, with a message
/// that says which value was wrong and why. Only the loading of saved properties swallows
/// them, one key at a time.
#pragma once

#include <stdexcept>
#include <string>

#include "ryx/core_export.h"

namespace ryx {

/// The base of every error of the controls and platforms; what() says what was wrong.
class RYX_CORE_EXPORT Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A number does not fit the 8-, 16- or 32-bit field it is meant for, or a text is too long.
class RYX_CORE_EXPORT OverflowError : public Error {
  public:
    using Error::Error;
};

/// A value of the wrong kind: a text that is not a number, an array where a colour belongs.
class RYX_CORE_EXPORT TypeMismatchError : public Error {
  public:
    using Error::Error;
};

/// An index that names no widget or row (an Index other than 0 or 1, say).
class RYX_CORE_EXPORT IndexError : public Error {
  public:
    using Error::Error;
};

/// A value that a property or method does not take: a financial year starting in month 13, a
/// preset period that the date range's DateStyle does not allow.
class RYX_CORE_EXPORT InvalidValueError : public Error {
  public:
    using Error::Error;
};

/// A widget refused an operation (focus given to a hidden box, for one).
class RYX_CORE_EXPORT WidgetError : public Error {
  public:
    using Error::Error;
};

/// The agency database could not be opened or read.
class RYX_CORE_EXPORT DataSourceError : public Error {
  public:
    using Error::Error;
};

/// A criterion that cannot be written in the syntax asked for without meaning something else
/// than what was picked (an agency coded "+" picked alone, in the plain syntax).
class RYX_CORE_EXPORT CriterionError : public Error {
  public:
    using Error::Error;
};

/// A form file that cannot be read or written as a whole.
class RYX_CORE_EXPORT FormFileError : public Error {
  public:
    using Error::Error;
};

}  // namespace ryx
