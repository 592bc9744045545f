// What a refresh connects with: the host's URI or key=value text as libpq reads it, the
// password of the control's design where the text has none, and the settings that keep the
// reading bounded in time, read-only and in UTF-8.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ryx::postgresql {

class ConnectSettings {
  public:
    // DataSourceError when libpq cannot read the text, when its connect_timeout is no number of
    // seconds or its statement_timeout (in options='-c statement_timeout=...') is no time; the
    // message never shows a password.
    ConnectSettings(std::string_view databaseName, std::string_view designConnect);
    // A copy points at its own texts; a move keeps the texts where they are.
    ConnectSettings(const ConnectSettings& other);
    ConnectSettings& operator=(const ConnectSettings& other);
    ConnectSettings(ConnectSettings&&) = default;
    ConnectSettings& operator=(ConnectSettings&&) = default;

    // The keywords and values for PQconnectStartParams, each list ended by a null pointer; valid
    // while the settings live.
    const char* const* keywords() const { return keywordPointers_.data(); }
    const char* const* values() const { return valuePointers_.data(); }

    // How long the connection may take, every host of a list together (connect_timeout); zero
    // waits as long as it takes.
    std::chrono::seconds connectTimeout() const { return connectTimeout_; }
    // How long the query and the reading of its rows may take; zero waits as long as it takes.
    std::chrono::milliseconds statementTimeout() const { return statementTimeout_; }
    // The limit as the host would write it, for messages: "5 s", "1500 ms".
    std::string statementTimeoutText() const;
    // A message of libpq or the server with the password, should it repeat one, as "***".
    std::string scrubbed(std::string message) const;

    // The value of a keyword as the connection is to be made with it; nothing when it is unset.
    std::optional<std::string> value(std::string_view keyword) const;
    // The same settings with `keyword` set to `value`.
    ConnectSettings with(std::string_view keyword, std::string value) const;

  private:
    void set(std::string_view keyword, std::string value);
    void point();  // the pointers of keywords() and values() to the texts held

    std::vector<std::string> keywords_, values_;
    std::vector<const char*> keywordPointers_, valuePointers_;
    std::chrono::seconds connectTimeout_{0};
    std::chrono::milliseconds statementTimeout_{0};
};

}  // namespace ryx::postgresql
