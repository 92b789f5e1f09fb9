#include "localserver/http/PostedForm.h"

#include "localserver/Refusal.h"

#include <QByteArrayList>

namespace Dravik::VelantoConnect {

namespace {

httplib::ContentReceiver AppendingTo(QByteArray*& target)
{
    return [&target](const char* data, std::size_t size) {
        target->append(data, static_cast<qsizetype>(size));
        return true;
    };
}

QByteArray Unescaped(QByteArray text)
{
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

PostedForm::PostedForm(const httplib::Request& request, const httplib::ContentReader& body)
{
    if (!(request.is_multipart_form_data() ? ReadMultipart(body) : ReadUrlEncoded(body)))
        throw Refusal(Refusal::Malformed, "The form could not be read.");
}

std::optional<QByteArray> PostedForm::Bytes(const QByteArray& name) const
{
    const auto part = m_parts.find(name);
    return part == m_parts.end() ? std::nullopt : std::optional(part->second);
}

bool PostedForm::ReadMultipart(const httplib::ContentReader& body)
{
    QByteArray* current = nullptr;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        current = &(m_parts[QByteArray::fromStdString(part.name)] = QByteArray());
        return true;
    };
    return body(beginPart, AppendingTo(current));
}

bool PostedForm::ReadUrlEncoded(const httplib::ContentReader& body)
{
    QByteArray text;
    QByteArray* target = &text;
    if (!body(AppendingTo(target)))
        return false;
    for (const QByteArray& field : text.split('&')) {
        if (const qsizetype equals = field.indexOf('='); equals > 0)
            m_parts[Unescaped(field.first(equals))] = Unescaped(field.sliced(equals + 1));
    }
    return true;
}

} // namespace Dravik::VelantoConnect
