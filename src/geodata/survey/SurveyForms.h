#pragma once

#include "platform/json/JsonFields.h"

#include <QStringList>

#include <vector>

namespace Dravik::VelantoConnect {

/// The export of a building-damage survey system, under that system's own names.
namespace FieldSurvey {

/// A coded value.
struct DataPair
{
    QString dsc;
    int id = 0;

    JSON_FIELDS(dsc, id)
};

/// The survey form of one building.
struct Tutanak
{
    int yapimYili = 0;
    /// The building's use.
    DataPair kullanimAmaciGenel;
    DataPair mulkiyetDurumu;
    QString className;
    QString tutanakNo;
    /// The neighbourhood.
    QString mahalle;
    /// An HTML anchor that leads to the photo gallery.
    QString fotograflarLink;
    std::vector<QString> forograflar;
    QString afadDurum;
    /// The officer's name.
    QString memurAdi;
    QString uid;
    /// The description.
    QString aciklama;
    QString tarih;
    QString recordInfo;
    /// The damage status.
    QString onHasarDurumu;
    DataPair binaKonumu;
    qint64 id = 0;
    /// "latitude,longitude".
    QString koordinat;
    QString olusturmaSaati;
    /// The province.
    DataPair il;
    bool afad = false;
    qint64 fotoCount = 0;
    QString binaNo;
    QString tc;
    DataPair ilceMahalle;
    /// The street.
    QString sokak;
    /// The district.
    DataPair ilce;
    QString dsc;

    JSON_FIELDS(yapimYili, kullanimAmaciGenel, mulkiyetDurumu, className, tutanakNo, mahalle, fotograflarLink,
                forograflar, afadDurum, memurAdi, uid, aciklama, tarih, recordInfo, onHasarDurumu, binaKonumu,
                id, koordinat, olusturmaSaati, il, afad, fotoCount, binaNo, tc, ilceMahalle, sokak, ilce, dsc)
};

struct DataRoot
{
    std::vector<Tutanak> list;

    JSON_FIELDS(list)
};

/// The list of damage assessment forms: the root of the file.
struct ListYigmTespitFormu
{
    DataRoot object;

    JSON_FIELDS(object)
};

/// Shows the overlay with a step for each form of the file. For a file that holds none it warns instead.
std::vector<Tutanak> BeginWithForms(const QString& path, const QString& overlayText);

/// `text`, or `fallback` when that is empty.
QString OrElse(const QString& text, const QString& fallback);

} // namespace FieldSurvey

} // namespace Dravik::VelantoConnect
