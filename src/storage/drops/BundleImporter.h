#pragma once

#include "platform/loop/Behaviour.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

/// On F12, lets the user choose a model package and copies it into the bundles folder.
class BundleImporter : public Behaviour
{
public:
    using Behaviour::Behaviour;

    /// A package of the same name is replaced. A file that fails is reported, and the others still go.
    static Task<> CopyPackages(QStringList filePaths);

protected:
    void Update() override;
};

} // namespace Dravik::VelantoConnect
