// The built-in word=value lines, in the reader's order.
#include "vocabulary.hpp"

namespace velkaro {

// Every built-in number word as "form=value", hand-written, in the reader's order: the units, the
// twelves with both spellings of twelve, the 144s, the 1728s, then the decimal tens and hundreds,
// and last the conjunction. Each "ë" or "ú" form sits beside its plain-letter twin, and each value
// is digit times place, as in "nertemencë=15552", which is 9 × 1728. The conjunction is listed
// with 0. The count in the type must match the list: an extra line fails to compile, and a missing
// one leaves an empty view at the end.
const std::array<std::string_view, 158> kVocabularyLines = {
    "minë=1", "mine=1", "atta=2", "neldë=3", "nelde=3", "canta=4", "lempë=5", "lempe=5", "enquë=6",
    "enque=6", "otso=7", "tolto=8", "toldo=8", "nertë=9", "nerte=9", "cainen=10", "quainë=10", "quaine=10",
    "minquë=11", "minque=11", "rasta=12", "yunquë=12", "yunque=12", "attarasta=24", "attayunquë=24",
    "attayunque=24", "nelderasta=36", "neldeyunquë=36", "neldeyunque=36", "nellasta=36", "nelyunquë=36",
    "nelyunque=36", "cantarasta=48", "cantayunquë=48", "cantayunque=48", "carrasta=48", "canyunquë=48",
    "canyunque=48", "lemperasta=60", "lempeyunquë=60", "lempeyunque=60", "enquerasta=72", "enqueyunquë=72",
    "enqueyunque=72", "otsorasta=84", "otsoyunquë=84", "otsoyunque=84", "toltorasta=96", "toltoyunquë=96",
    "toltoyunque=96", "toldorasta=96", "toldoyunquë=96", "toldoyunque=96", "nerterasta=108",
    "nerteyunquë=108", "nerteyunque=108", "cainerrasta=120", "quainerasta=120", "cainenyunquë=120",
    "quaineyunquë=120", "cainenyunque=120", "quaineyunque=120", "minquerasta=132", "minqueyunquë=132",
    "minqueyunque=132", "tuxa=144", "attatuxa=288", "neldetuxa=432", "neltuxa=432", "cantatuxa=576",
    "cantuxa=576", "lempetuxa=720", "enquetuxa=864", "otsotuxa=1008", "toltotuxa=1152", "toldotuxa=1152",
    "nertetuxa=1296", "cainentuxa=1440", "quainetuxa=1440", "minquetuxa=1584", "mencë=1728", "mence=1728",
    "attamencë=3456", "attamence=3456", "neldemencë=5184", "neldemence=5184", "cantamencë=6912",
    "cantamence=6912", "lempemencë=8640", "lempemence=8640", "enquemencë=10368", "enquemence=10368",
    "otsomencë=12096", "otsomence=12096", "toltomencë=13824", "toltomence=13824", "toldomencë=13824",
    "toldomence=13824", "nertemencë=15552", "nertemence=15552", "cainenmencë=17280", "quainemencë=17280",
    "cainenmence=17280", "quainemence=17280", "minquemencë=19008", "minquemence=19008", "attacainen=20",
    "attaquainë=20", "attaquaine=20", "neldecainen=30", "neldequainë=30", "neldequaine=30", "nelcainen=30",
    "nelquainë=30", "nelquaine=30", "cantacainen=40", "cantaquainë=40", "cantaquaine=40", "cancainen=40",
    "canquainë=40", "canquaine=40", "lempecainen=50", "lempequainë=50", "lempequaine=50", "enquecainen=60",
    "enquequainë=60", "enquequaine=60", "otsocainen=70", "otsoquainë=70", "otsoquaine=70", "toltocainen=80",
    "toltoquainë=80", "toltoquaine=80", "toldocainen=80", "toldoquainë=80", "toldoquaine=80",
    "nertecainen=90", "nertequainë=90", "nertequaine=90", "cainencainen=100", "cainecainen=100",
    "quainecainen=100", "cainenquainë=100", "cainequainë=100", "quainequainë=100", "cainenquaine=100",
    "cainequaine=100", "quainequaine=100", "minquecainen=110", "minquequainë=110", "minquequaine=110",
    "rastacainen=120", "rastaquainë=120", "rastaquaine=120", "yunquecainen=120", "yunquequainë=120",
    "yunquequaine=120", "ar=0"
};

}  // namespace velkaro
