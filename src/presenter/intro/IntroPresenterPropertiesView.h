/*
 * Offers a presentation's presenter details and logo to QML. The texts come straight from
 * `m_properties`, and one `changed` signal covers them all, so code that replaces the properties
 * must emit it.
 */
#pragma once

#include "model/Records.h"
#include "storage/views/MediaPicture.h"

namespace Dravik::VelantoConnect {

/// The card before the first scene: the institution, the presenter, the presenter's title and the logo.
class IntroPresenterPropertiesView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString companyName READ CompanyName NOTIFY changed)
    Q_PROPERTY(QString presenterName READ PresenterName NOTIFY changed)
    Q_PROPERTY(QString presenterIdentity READ PresenterIdentity NOTIFY changed)
    Q_PROPERTY(bool hasLogo MEMBER m_hasLogo NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::MediaPicture* logo READ Logo CONSTANT)

public:
    IntroPresenterPropertiesView();

    void SetView(const PresentData& present);

    bool IsShown() const
    {
        // One text is enough, such as a company name alone; with all three empty the card stays
        // hidden even when `Visibility` is set.
        return m_properties.Visibility && !(CompanyName() + PresenterName() + PresenterIdentity()).isEmpty();
    }
    QString CompanyName() const { return m_properties.CompanyName; }
    QString PresenterName() const { return m_properties.PresenterName; }
    QString PresenterIdentity() const { return m_properties.PresenterIdentity; }
    // Points to a member, so the address never changes and the caller must not delete it.
    MediaPicture* Logo() { return &m_logo; }

signals:
    void changed();

private:
    PresentProperties m_properties;
    bool m_hasLogo = false;
    MediaPicture m_logo;
};

} // namespace Dravik::VelantoConnect
