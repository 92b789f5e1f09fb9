#pragma once

namespace Dravik::VelantoConnect {

/// The tables, and as views the whole rule of who may read what. No id is ever handed out twice, because
/// devices name their local copies by id.
inline constexpr auto DatabaseSchema = R"sql(
PRAGMA foreign_keys = ON;
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mail TEXT NOT NULL UNIQUE COLLATE NOCASE,
    name TEXT NOT NULL,
    surname TEXT NOT NULL,
    company TEXT NOT NULL,
    team INTEGER NOT NULL,              -- 0 for none
    password_salt BLOB,
    password_digest BLOB,
    user_token_digest BLOB,             -- both null until the first sign-in
    session_token_digest BLOB
);

CREATE TABLE IF NOT EXISTS presents (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES users,
    name TEXT NOT NULL DEFAULT '',
    date INTEGER NOT NULL DEFAULT 0,
    is_shared INTEGER NOT NULL DEFAULT 0,
    is_data_source INTEGER NOT NULL DEFAULT 0,
    properties TEXT NOT NULL DEFAULT '',
    intro INTEGER NOT NULL DEFAULT 0,
    logo INTEGER NOT NULL DEFAULT 0,
    version INTEGER NOT NULL DEFAULT 0,
    form BLOB                           -- the server form, each scene reduced to its id
);

CREATE TABLE IF NOT EXISTS shares (
    present INTEGER NOT NULL REFERENCES presents ON DELETE CASCADE,
    user INTEGER NOT NULL REFERENCES users,
    UNIQUE (present, user)
);

CREATE TABLE IF NOT EXISTS scenes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES users,
    name TEXT NOT NULL,
    date INTEGER NOT NULL,
    form BLOB                           -- null while the id is only reserved
);

-- A scene is stored once, however many presentations show it. Only the two flags differ between them.
CREATE TABLE IF NOT EXISTS placements (
    present INTEGER NOT NULL REFERENCES presents ON DELETE CASCADE,
    scene INTEGER NOT NULL REFERENCES scenes,
    is_linked INTEGER NOT NULL,
    is_data_bound INTEGER NOT NULL,
    PRIMARY KEY (present, scene)
);
CREATE INDEX IF NOT EXISTS placements_by_scene ON placements (scene);

CREATE TABLE IF NOT EXISTS media_boxes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES users
);

CREATE TABLE IF NOT EXISTS files (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES users,
    format INTEGER NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    preview BLOB NOT NULL,
    data BLOB NOT NULL
);

CREATE TABLE IF NOT EXISTS file_uses (
    kind TEXT NOT NULL CHECK (kind IN ('present', 'scene', 'card')),
    holder INTEGER NOT NULL,
    file INTEGER NOT NULL REFERENCES files,
    PRIMARY KEY (kind, holder, file)
);
CREATE INDEX IF NOT EXISTS file_uses_by_file ON file_uses (file);

CREATE VIEW IF NOT EXISTS team_mates (user, mate) AS
    SELECT a.id, b.id FROM users a JOIN users b ON a.team = b.team AND a.team > 0 AND a.id <> b.id;

CREATE VIEW IF NOT EXISTS readable_presents (user, id) AS
    SELECT owner, id FROM presents
    UNION ALL
    SELECT t.mate, p.id FROM presents p JOIN team_mates t ON t.user = p.owner
    WHERE NOT p.is_data_source
        AND (p.is_shared OR EXISTS (SELECT 1 FROM shares s WHERE s.present = p.id AND s.user = t.mate));

CREATE VIEW IF NOT EXISTS readable_scenes (user, id) AS
    SELECT owner, id FROM scenes
    UNION ALL
    SELECT r.user, p.scene FROM placements p JOIN readable_presents r ON r.id = p.present;

CREATE VIEW IF NOT EXISTS directly_readable_files (user, id) AS
    SELECT owner, id FROM files
    UNION ALL
    SELECT r.user, u.file FROM file_uses u JOIN readable_presents r ON u.kind = 'present' AND r.id = u.holder
    UNION ALL
    SELECT r.user, u.file FROM file_uses u JOIN readable_scenes r ON u.kind = 'scene' AND r.id = u.holder;

-- A text card is a file that shows pictures, which are files too.
CREATE VIEW IF NOT EXISTS readable_files (user, id) AS
    SELECT user, id FROM directly_readable_files
    UNION ALL
    SELECT r.user, u.file FROM file_uses u JOIN directly_readable_files r ON u.kind = 'card' AND r.id = u.holder;

COMMIT;
)sql";

} // namespace Dravik::VelantoConnect
