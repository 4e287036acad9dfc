#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the core: it carries the text the user must see
// (the parser's message with line and column, the file system's reason with the path).
class GatewrightError : public std::runtime_error
{
public:
    explicit GatewrightError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}

    const QString &text() const noexcept { return m_text; }

private:
    QString m_text;
};
