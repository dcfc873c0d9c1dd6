#pragma once

#include <QDir>
#include <QString>
#include <string_view>

// The private channel beside the single-copy lock, by which a second start
// asks the running copy to bring its window forward. It carries this one
// request and nothing else.
namespace shell::come_forward {

inline constexpr std::string_view kRequest = "tovrel: come forward\n";

inline QString channel_path(const QString& directory) {
    return QDir{directory}.filePath(QStringLiteral("tovrel.channel"));
}

} // namespace shell::come_forward
