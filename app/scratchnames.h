#pragma once
// The names of the run's scratch files, in one place: the files that only the run
// itself reads again, made in the working folder and listed in the run's record
// (platform/runrecord.h). Most are a prefix followed by the run's tag (PID, the
// process number moved on at start while a name with it is taken); the law files of
// the drivers are "il", two digits (01 to 40) and "."; a few carry no tag. Two reports
// of the run for whoever looks after it hold the tag inside their names.
#include <string_view>

// Prefixes of the scratch files named after the run. With the longest prefix (8) and
// the tag (at most 7 digits) a name fits the 15 columns of the scratch-name fields.
inline constexpr std::string_view SCR_VA = "va.", SCR_XY = "xy.", SCR_SVA = "sva.", SCR_SVN = "svn.",
                                  SCR_SVG = "svg.", SCR_LEG = "leg.", SCR_TMP = "tmp.", SCR_STAM = "stam.",
                                  SCR_TRAS = "TRAS.", SCR_CAMMA = "camma.", SCR_SPINTA = "spinta.",
                                  SCR_PRESS = "press.", SCR_DATI = "dati.", SCR_PBIE = "pbie.",
                                  SCR_PBAS = "pbas.", SCR_INCID = "incid.", SCR_FCB = "fcb.",
                                  SCR_SCA = "_sca_.", SCR_AMPLIA = "varlo.", SCR_INGR = "INGR.",
                                  SCR_TAB = "tab.", SCR_CURVE = "Tmpfile.", SCR_STAMFOR = "Stamfor.",
                                  SCR_PROFIL = "profil.", SCR_POLI = "poli.", SCR_LEGGE = "legge.",
                                  SCR_SWAP = "$varlo$.", SCR_BMP = "bmp.";
inline constexpr std::string_view TAGGED_SCRATCH[] = {
    SCR_VA,   SCR_XY,    SCR_SVA,    SCR_SVN,   SCR_SVG,   SCR_LEG,    SCR_TMP,   SCR_STAM,    SCR_TRAS,
    SCR_CAMMA, SCR_SPINTA, SCR_PRESS, SCR_DATI, SCR_PBIE,  SCR_PBAS,   SCR_INCID, SCR_FCB,     SCR_SCA,
    SCR_AMPLIA, SCR_INGR, SCR_TAB,    SCR_CURVE, SCR_STAMFOR, SCR_PROFIL, SCR_POLI, SCR_LEGGE, SCR_SWAP,
    SCR_BMP};
// Names with the tag inside them, the text before it and the text after it: the report
// of the units left open at the run's end ("clos", the tag, ".tmp"), a scratch file
// that the end gives up from the record, and the command trace ("exec", the tag,
// ".dbg"), which no record lists. Both stay after the run for whoever looks; the tag
// moves on past a file of their names as past a scratch file's.
struct AroundTag {
  std::string_view before, after;
};
inline constexpr AroundTag SCR_CLOS{"clos", ".tmp"}, SCR_EXEC{"exec", ".dbg"};
inline constexpr AroundTag AROUND_TAG[] = {SCR_CLOS, SCR_EXEC};
// The drivers' law files "il01." .. "il40." and the tag.
inline constexpr int SCRATCH_LAW_FILES = 40;
inline constexpr std::size_t SCRATCH_TAG_DIGITS = 7;

// The scratch files of the kinetostatic analysis, its viewer and the tables, which
// carry no tag; each use rewrites them from the start.
inline constexpr std::string_view SHARED_SCRATCH[] = {
    "sol1.dat", "sol.dat",   "forze.dat", "Equa.tmp",  "tjac.Tmp",  "Var.tmp",     "comx.dat",
    "comy.dat", "mom.dat",   "relx.dat",  "rely.dat",  "modul.dat", "anoma.dat",   "anomr.dat",
    "_ele_.tmp", "tab.dat",  "tabelle.DEB", "tabella.deb"};
