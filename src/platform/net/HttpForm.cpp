/*
 * Collects form parts and encodes them in the order added, repeated names included. One file part
 * is enough to send the whole form as multipart; otherwise, and for an empty form, it is a query
 * string. The body must go out with the content type returned beside it, which for multipart names
 * the boundary.
 */
#include "platform/net/HttpForm.h"

#include <QUuid>

#include <QByteArrayList>
#include <algorithm>

namespace Dravik::VelantoConnect {

HttpForm& HttpForm::AddField(const QByteArray& name, const QString& value)
{
    m_parts.push_back({name, value.toUtf8()});
    return *this;
}

HttpForm& HttpForm::AddField(const QByteArray& name, qint64 value)
{
    return AddField(name, QString::number(value));
}

HttpForm& HttpForm::AddFile(const QByteArray& name, const QByteArray& bytes)
{
    m_parts.push_back({name, bytes, true});
    return *this;
}

HttpForm::Encoded HttpForm::Encode() const
{
    return std::ranges::any_of(m_parts, &Part::IsFile) ? EncodeAsMultipart() : EncodeAsQuery();
}

HttpForm::Encoded HttpForm::EncodeAsQuery() const
{
    QByteArrayList pairs;
    // Both sides are escaped, so a `&` or `=` inside them cannot split a pair: the value a=b
    // becomes a%3Db.
    for (const Part& part : m_parts)
        pairs.append(part.Name.toPercentEncoding() + '=' + part.Content.toPercentEncoding());
    return {"application/x-www-form-urlencoded", pairs.join('&')};
}

HttpForm::Encoded HttpForm::EncodeAsMultipart() const
{
    // Random for each call, so the content is most unlikely to hold it.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const Part& part : m_parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.Name + '"';
        if (part.IsFile) {
            // Judged by the first bytes, as AddFile gets no file name or type.
            const bool isPng = part.Content.startsWith("\x89PNG\r\n\x1a\n");
            body += "; filename=\"" + part.Name + (isPng ? ".png" : ".dat") + "\"\r\nContent-Type: ";
            body += isPng ? "image/png" : "application/octet-stream";
        }
        // The empty line ends the part's headers.
        body.append("\r\n\r\n").append(part.Content).append("\r\n");
    }
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, body};
}

} // namespace Dravik::VelantoConnect
