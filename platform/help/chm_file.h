// Read access to a compiled help file: its pages by path, the page of each
// mapped topic number, its default page and its title.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

struct chmFile;

namespace velmora {

class ChmFile {
public:
    ChmFile() = default;
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // False when the file is missing or is not a compiled help file, or when
    // the reader of such files cannot be loaded (Error() says why).
    bool Open(const QString& path);
    const QString& Error() const { return error_; }
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const QString& Path() const { return path_; }

    // One stored object by its path inside the file ("/main_window.htm").
    std::optional<QByteArray> Read(const QString& innerPath) const;
    bool Contains(const QString& innerPath) const;

    // The page of a mapped topic number, or an empty text when it has none.
    QString TopicPage(std::uint32_t topic) const;
    const std::map<std::uint32_t, QString>& Topics() const { return topics_; }
    QString DefaultPage() const { return defaultPage_; }
    QString Title() const { return title_; }

private:
    void ReadSystemEntries();
    void ReadTopicMap();
    QString PageInside(QString target) const;

    chmFile* file_ = nullptr;
    QString path_;
    std::map<std::uint32_t, QString> topics_;
    QString defaultPage_;
    QString title_;
    QString error_;
};

}  // namespace velmora
