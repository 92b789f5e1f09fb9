#pragma once

#include <QByteArray>
#include <QString>

#include <httplib.h>

#include <map>
#include <optional>

namespace Dravik::VelantoConnect {

/// The fields and files of a form, whether it came URL-encoded or as multipart.
class PostedForm
{
public:
    /// Throws a `Refusal` when the body is broken or too large.
    PostedForm(const httplib::Request& request, const httplib::ContentReader& body);

    std::optional<QByteArray> Bytes(const QByteArray& name) const;
    /// Empty, or 0, for a field that is missing.
    QString Text(const QByteArray& name) const
    {
        return QString::fromUtf8(Bytes(name).value_or(QByteArray()));
    }
    int Int(const QByteArray& name) const { return Text(name).toInt(); }

private:
    bool ReadMultipart(const httplib::ContentReader& body);
    bool ReadUrlEncoded(const httplib::ContentReader& body);

    std::map<QByteArray, QByteArray> m_parts;
};

} // namespace Dravik::VelantoConnect
