#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

// A desktop with no program to hand a file to: no xdg-open or browser on the
// PATH and none named by BROWSER. Headless Qt has no desktop at all; under X11
// or Wayland Qt looks for one of those each time it is asked to open a file.
class NoBrowserDesktop {
  public:
    NoBrowserDesktop() {
        for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) {
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                           ? std::optional<QByteArray>(qgetenv(name))
                                           : std::nullopt);
            qunsetenv(name);
        }
        qputenv("PATH", QFile::encodeName(m_emptyFolder.path()));
    }
    ~NoBrowserDesktop() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    NoBrowserDesktop(const NoBrowserDesktop&) = delete;
    NoBrowserDesktop& operator=(const NoBrowserDesktop&) = delete;

  private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
    QTemporaryDir m_emptyFolder;
};
