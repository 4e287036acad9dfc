/*
 * Reads, writes and checks the communication parameters file, driven by the element descriptions
 * in ParGenSchema. Loading starts from Default_ParGen and overwrites only the elements found in
 * the file. Saving writes every element in InFileOrder. parGenFailures runs the address and range
 * checks, and Controllo_Dati reduces them to the message index of the first failure.
 */
#include "comm/ParGenFile.h"

#include "platform/Text.h"
#include "platform/Xml.h"
#include "store/VersionComment.h"
#include "tables/KnxAddress.h"

#include <QFileInfo>
#include <algorithm>

namespace S = ParGenSchema;

namespace {

// Compares addresses, so it is true only for pointers into the Gat array itself.
bool isGatewayOctet(const ParGenElement *e)
{
    return std::any_of(S::Gat.begin(), S::Gat.end(), [e](const ParGenElement &g) { return &g == e; });
}

} // namespace

ParGen Load_ParGen(const QString &path)
{
    ParGen p = Default_ParGen();
    // A missing file is not an error; the defaults are returned.
    if (!QFileInfo::exists(path))
        return p;
    pugi::xml_document doc;
    Xml::loadFile(doc, path);
    // The first node is the root whatever it is; a comment there has no children,
    // so every element keeps its default.
    const pugi::xml_node root = Xml::firstNode(doc);
    if (const auto text = Xml::childText(root, S::KnxType.name))
        p.KNX_TYPE = intOr(*text, 0);
    for (const ParGenElement *e : S::InFileOrder) {
        if (!e->text)
            continue;
        if (auto text = Xml::childText(root, e->name))
            p.*e->text = std::move(*text);
    }
    if (const auto text = Xml::childText(root, S::EnGat.name))
        p.Modbus_TCP_Master_EN_GAT = S::flagSet(*text);
    return p;
}

void Save_ParGen(const ParGen &p, const QString &path)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(S::Root);
    appendVersionComment(doc);
    for (const ParGenElement *e : S::InFileOrder) {
        QString text;
        // KNX_TYPE and the flag have no text field, so they are converted: the number as decimal
        // text, the flag as "1" or "0".
        if (e->text)
            text = p.*e->text;
        else if (e == &S::KnxType)
            text = QString::number(p.KNX_TYPE);
        else
            text = p.Modbus_TCP_Master_EN_GAT ? QStringLiteral("1") : QStringLiteral("0");
        Xml::addTextElement(root, e->name, text);
    }
    Xml::saveFile(doc, path);
}

QList<ParGenFailure> parGenFailures(const ParGen &p)
{
    QList<ParGenFailure> failures;
    // The device address is checked as a KNX address on the stripped text; its element has max 0,
    // so the loop below skips it.
    if (Check_KNX_Address(strip(p.KNX_ID_DEV), false, false) != 0)
        failures.append({S::KnxIdDev.name, S::KnxIdDev.message});
    for (const ParGenElement *e : S::InFileOrder) {
        if (!e->text || e->max == 0)
            continue;
        if (!p.Modbus_TCP_Master_EN_GAT && isGatewayOctet(e))
            continue;
        const auto v = intValue(p.*e->text);
        // A text that is not an integer fails, and so does, for example, 256 for an octet whose
        // max is 255.
        if (!v || *v < 0 || *v > e->max)
            failures.append({e->name, e->message});
    }
    return failures;
}

int Controllo_Dati(const ParGen &p)
{
    const QList<ParGenFailure> failures = parGenFailures(p);
    // Only the first failure in check order is reported.
    return failures.isEmpty() ? 0 : failures.first().message;
}
