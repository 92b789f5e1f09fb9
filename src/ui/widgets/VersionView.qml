import QtQuick
import Velanto.Core

// The product's name and version, or the notice that a test server is in use.
Caption {
    text: Build.testServer ? Str.format(Str.testDataServer, Build.version) : "Velanto Connect v" + Build.version
}
