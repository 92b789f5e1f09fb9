#pragma once

/// The account whose own work a device shows. Signed in, that is the signed-in account; offline, nobody
/// proves who uses the device, and it is the last account that signed in here, so that a user who goes
/// offline finds her own unsaved edits as she left them, and never another account's.
namespace Dravik::VelantoConnect::DeviceAccount {

/// 0 for none: nobody has signed in on this device, or the last account has been forgotten since.
int Current();
/// Notes the signed-in account as the last one on this device.
void RememberSignedIn();
/// Offline, the device shows nobody's unsaved edits until the next sign-in.
void Forget();

} // namespace Dravik::VelantoConnect::DeviceAccount
