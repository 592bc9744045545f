/// \file
/// An ODBC connection string, as a host writes it in DatabaseName:
/// "Driver={PostgreSQL Unicode};Servername=db1;Database=office;Uid=clerk;Pwd=secret".
///
/// Attributes are key=value pairs joined by ";". A value in braces may hold ";" and "=", with a
/// closing brace inside it written twice. Keys match without regard to case and blanks around
/// them. Attributes that are not changed keep the text the host wrote, so the driver receives
/// the string as given apart from what is set or taken here.
///
/// A PostgreSQL name for libpq is recognised here too, so that it is routed and shown with its
/// password masked: a "postgresql://" or "postgres://" URI, or key=value text with "dbname=".
///
/// A password never reaches a message: every key that names one (PWD, PASSWORD, and any key
/// ending so, such as "sslpassword" inside a PostgreSQL "pqopt={...}" value) has its value shown
/// as "***", wherever the key stands and whatever else is wrong with the text; so has the
/// password of the user part of anything that looks like a URI ("x://clerk:***@db1"), whatever
/// its scheme. Where libpq is in the program, every name is also read as libpq reads it, and no
/// value libpq would take as a password is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "ryx/records_export.h"

namespace ryx::records {

/// The attributes of an ODBC connection string, read and changed by key.
class RYX_RECORDS_EXPORT ConnectionString {
  public:
    /// Parses `text`. DataSourceError when it is no list of key=value pairs, or when a value
    /// opens a brace that never closes; the message names the attribute, never a value.
    explicit ConnectionString(std::string_view text);

    /// A database name holding a DRIVER= or DSN= key names an ODBC data source; any other name
    /// is a file. Never throws.
    static bool namesOdbcSource(std::string_view name);
    /// A database name that is no ODBC connection string but a PostgreSQL URI
    /// ("postgresql://" or "postgres://") or libpq key=value text holding a "dbname=" key names
    /// a PostgreSQL database. Never throws.
    static bool namesPostgresSource(std::string_view name);
    /// A database name fit for a message: an ODBC connection string with every password shown
    /// as "***", a URI (of any scheme) with the password of its user part and of its parameters
    /// shown so, any other name (libpq text, a file name) as it is but for the values of
    /// password keys in it; a name that holds a zero byte up to it, then "\0...". Then the name
    /// check, if one is set, has the last word. Never throws.
    static std::string describe(std::string_view name);
    /// A second reading of a name by a client library that reads names of its own (libpq): it
    /// is given the name and describe()'s text for it, and gives the text to show, which holds
    /// no value the library would take as a password. It must never throw.
    using NameCheck = std::string (*)(std::string_view name, std::string shown);
    /// Makes describe() pass every name through `check` (null for none); from any thread.
    static void setNameCheck(NameCheck check);
    /// `text` with the value of every password key shown as "***": a key that begins the text or
    /// follows ";", "{", "=", white space or another control character, then "=", and its value up
    /// to the ";" that ends it (at the top level), up to the brace that closes the value it stands
    /// in, or to the end; a value in braces or single quotes to its closing brace or quote. For any
    /// text that may hold parts of a connection string, such as a driver's message. Never throws.
    static std::string maskPasswords(std::string_view text);
    /// `text` up to the "=" of its first password key, then "***"; a text without one as it is.
    /// For a driver's message, which may repeat parts of a broken connection string with their
    /// braces decoded, so that where a password ends cannot be told. Never throws.
    static std::string cutAtPassword(std::string_view text);

    /// How many attributes have that key.
    size_t count(std::string_view key) const;
    /// The value of the first attribute of that key; nothing when there is none.
    std::optional<std::string> get(std::string_view key) const;
    /// Sets the first attribute of that key, or appends one.
    void set(std::string_view key, std::string_view value);
    /// Removes every attribute of that key and returns the first one's value.
    std::optional<std::string> take(std::string_view key);
    /// The password (PWD or PASSWORD), when the string has one, even empty.
    std::optional<std::string> password() const;

    std::string text() const;    ///< what the driver receives
    std::string masked() const;  ///< the same with the passwords as "***" (see maskPasswords)

  private:
    struct Attribute {
        std::string key, value;
        std::string written;  // the attribute as the host wrote it; empty once changed
        bool bare = false;    // a part without "=", kept only where parsing is lenient
    };
    ConnectionString() = default;
    static ConnectionString parse(std::string_view text, bool lenient);
    static std::string maskPasswords(std::string_view text, bool cut);
    static std::string write(const Attribute& a);

    std::vector<Attribute> attributes_;
};

}  // namespace ryx::records
