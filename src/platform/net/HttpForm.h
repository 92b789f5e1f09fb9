#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace Dravik::VelantoConnect {

/// A form to post, its parts in the order added. Text fields alone go out URL-encoded; with a file part
/// the form goes out as multipart.
class HttpForm
{
public:
    struct Encoded
    {
        QByteArray ContentType;
        QByteArray Body;
    };

    HttpForm& AddField(const QByteArray& name, const QString& value);
    HttpForm& AddField(const QByteArray& name, qint64 value);
    /// A PNG is sent as "<name>.png" of type image/png, anything else as "<name>.dat", an octet stream.
    HttpForm& AddFile(const QByteArray& name, const QByteArray& bytes);

    Encoded Encode() const;

private:
    struct Part
    {
        QByteArray Name;
        QByteArray Content;
        bool IsFile = false;
    };

    Encoded EncodeAsQuery() const;
    Encoded EncodeAsMultipart() const;

    std::vector<Part> m_parts;
};

} // namespace Dravik::VelantoConnect
