#pragma once

namespace Dravik::VelantoConnect {

/// The lines of `velanto-localserver` that the application reads, each followed by what it names.
namespace LocalServerOutput {
/// `serve`'s first line: then the address.
inline constexpr auto Listening = "Listening on ";
/// `setup`, for an account that it made: then the e-mail, a space and the user's number.
inline constexpr auto MadeAccount = "Made the account ";
/// `setup`, when no terminal could ask: then the password that it made.
inline constexpr auto MadePassword = "Its password, shown only this once: ";
} // namespace LocalServerOutput

} // namespace Dravik::VelantoConnect
