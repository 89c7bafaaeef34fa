#pragma once
// A player's file against her fields: what of it is damage, and what is no
// field of hers, kept to be written back.
namespace sorvanta {

class TProfile;
class TRCMFile;

// Whether the file read into player gave her all it holds, as values:
// every field a save writes is there once, holding what a save writes
// there (a number field an integer, "03" or "3.0" as well as "3"; a string
// field quoted text), no record is missing within its count (it would be
// made with zeros: wins lost), and none stands past it. A tip the tutorial
// does not know is no damage (kept by its id), nor a tip key missing within
// its count (a save writes none for an empty entry). Keys and groups of no
// field (a later build's), wherever they stand, the file's top included, go
// to player.unknownParts. A file without the
// player's group is no player's, and no damage here.
bool ReadsAsAPlayer(const TRCMFile& file, TProfile& player);

// Puts back into file, a player's as a save writes it, the parts of her
// file of no field, where they stood; those of a stage record no longer
// held go with it.
void WriteUnknownParts(const TProfile& player, TRCMFile& file);

// The player as "profile.dat" holds her, as Save writes it: her fields and
// records, then the parts of her file of no field.
void WriteProfileRecords(TProfile& player, TRCMFile& file);

}  // namespace sorvanta
