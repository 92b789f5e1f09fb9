#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

struct evp_md_ctx_st;

namespace Dravik::VelantoConnect {

/// The SHA-256 of bytes that may come in pieces, as lower-case hex. It uses the processor's own instructions
/// for it where there are any, which makes it about ten times as fast as Qt's.
class Fingerprint
{
public:
    Fingerprint();
    Fingerprint(const Fingerprint&) = delete;
    Fingerprint& operator=(const Fingerprint&) = delete;
    ~Fingerprint();

    static QString Of(QByteArrayView bytes);

    void Add(QByteArrayView bytes);
    /// Of all that was added; nothing more can be added after it.
    QString Hex();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

} // namespace Dravik::VelantoConnect
