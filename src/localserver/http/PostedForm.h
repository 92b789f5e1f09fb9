#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace Dravik::VelantoConnect {

/// The fields and files of a form, whether it came URL-encoded or as multipart.
class PostedForm
{
public:
    /// Called with the form so far as a streamed part begins; it may throw to end the reading.
    using StreamCheck = std::function<void(const PostedForm&)>;

    /// Throws a `Refusal` when the body is broken or too large. The parts named in `streamed` are written
    /// to temporary files in `folder` as they arrive, rather than held in memory.
    PostedForm(const httplib::Request& request, const httplib::ContentReader& body,
               const std::set<QByteArray>& streamed = {}, const QString& folder = {},
               const StreamCheck& beforeStreamed = {});

    std::optional<QByteArray> Bytes(const QByteArray& name) const;
    /// Empty, or 0, for a field that is missing.
    QString Text(const QByteArray& name) const
    {
        return QString::fromUtf8(Bytes(name).value_or(QByteArray()));
    }
    /// Throws a `Refusal` for a field that is not a whole number of the range of `int`.
    int Int(const QByteArray& name) const;
    /// A streamed part, open for reading at its start; null when it is missing.
    std::shared_ptr<QIODevice> File(const QByteArray& name) const;

private:
    bool ReadMultipart(const httplib::ContentReader& body, const std::set<QByteArray>& streamed,
                       const QString& folder, const StreamCheck& beforeStreamed);
    bool ReadUrlEncoded(const httplib::ContentReader& body);

    std::map<QByteArray, QByteArray> m_parts;
    std::map<QByteArray, std::shared_ptr<QIODevice>> m_files;
};

} // namespace Dravik::VelantoConnect
