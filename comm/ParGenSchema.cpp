/*
 * Turns the default texts of the schema into a complete default parameter record and into numbers.
 */
#include "comm/ParGenSchema.h"

#include "platform/Text.h"

qint32 ParGenSchema::defaultNumber(const ParGenElement &element)
{
    return intOr(QString::fromLatin1(element.defaultText), 0);
}

ParGen Default_ParGen()
{
    // Text fields take their default text verbatim; KNX_TYPE and the flag are parsed from theirs,
    // so "0" gives 0 and a cleared flag.
    ParGen p;
    for (const ParGenElement *e : ParGenSchema::InFileOrder) {
        if (e->text)
            p.*e->text = QString::fromLatin1(e->defaultText);
    }
    p.KNX_TYPE = ParGenSchema::defaultNumber(ParGenSchema::KnxType);
    p.Modbus_TCP_Master_EN_GAT = ParGenSchema::flagSet(QString::fromLatin1(ParGenSchema::EnGat.defaultText));
    return p;
}
