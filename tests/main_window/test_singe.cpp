// Le singe : sur la vraie fiche hors écran, une suite de gestes tirés au
// hasard d'une graine connue (clics n'importe où, arbres, onglets, frappe de
// textes Windows-1252 et Unicode, Entrée, Haut, Bas, glissements dans les
// figures, molette, boutons, battements des minuteries, taille de la fiche,
// fermeture). Après chaque geste, le programme doit tenir debout et garder ce
// qui compte pour l'élève. Les minuteries ne battent que quand le singe le
// décide, le hasard du programme est semé de la graine : une graine se rejoue
// geste pour geste.
//
// POSTE5_SINGE_GRAINES=a-b : les graines essayées (0-11 par défaut) ;
// POSTE5_SINGE_PAS=n : le nombre de gestes ; POSTE5_SINGE_JOURNAL=1 : chaque
// geste s'écrit avant d'être fait, avec l'état de la page. Un défaut, un
// plantage ou un geste sans fin écrit la graine et le geste en cours, et la
// commande pour les rejouer.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "balayage.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "main_window/info.h"
#include "main_window/infobj.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"

namespace {

int NombreEnvironnement(const char* nom, int defaut) {
  const char* v = std::getenv(nom);
  return v && *v ? std::atoi(v) : defaut;
}

// Le geste en cours, que l'attrape-plantage écrit avant de laisser faire le
// gestionnaire d'avant (celui des sanitiseurs, qui donne la pile).
char gesteEnCours[256] = "démarrage";
char commandeRejouer[256] = "";
struct sigaction anciens[32];
void Plantage(int signal) {
  static const char avant[] = "\n[singe] plantage pendant : ";
  (void)!write(2, avant, sizeof avant - 1);
  (void)!write(2, gesteEnCours, strnlen(gesteEnCours, sizeof gesteEnCours));
  static const char rejouer[] = "\n[singe] rejouer : ";
  (void)!write(2, rejouer, sizeof rejouer - 1);
  (void)!write(2, commandeRejouer, strnlen(commandeRejouer, sizeof commandeRejouer));
  (void)!write(2, "\n", 1);
  sigaction(signal, &anciens[signal], nullptr);
  raise(signal);
}
void AttraperPlantages() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    struct sigaction a {};
    a.sa_handler = Plantage;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_NODEFER;
    sigaction(s, &a, &anciens[s]);
  }
}

// Un geste qui ne rend pas la main dans ce délai est une boucle sans fin : le
// veilleur écrit la graine et le geste, puis arrête le programme.
class Tveilleur {
 public:
  explicit Tveilleur(int secondes) : limite_(secondes), fil_([this] { Veiller(); }) {}
  ~Tveilleur() {
    {
      std::lock_guard<std::mutex> v(verrou_);
      fin_ = true;
    }
    reveil_.notify_all();
    fil_.join();
  }
  void Geste(const std::string& quoi) {
    std::lock_guard<std::mutex> v(verrou_);
    std::snprintf(gesteEnCours, sizeof gesteEnCours, "%s", quoi.c_str());
    debut_ = std::chrono::steady_clock::now();
  }

 private:
  void Veiller() {
    std::unique_lock<std::mutex> v(verrou_);
    while (!fin_) {
      reveil_.wait_for(v, std::chrono::milliseconds(200));
      if (!fin_ && std::chrono::steady_clock::now() - debut_ > limite_) {
        std::fprintf(stderr, "Geste sans fin : %s\nRejouer : %s\n", gesteEnCours, commandeRejouer);
        std::abort();
      }
    }
  }
  std::chrono::seconds limite_;
  std::mutex verrou_;
  std::condition_variable reveil_;
  bool fin_ = false;
  std::chrono::steady_clock::time_point debut_ = std::chrono::steady_clock::now();
  std::thread fil_;
};

// Ce qu'un geste ne doit pas changer quand la question attend « Modifier ».
struct Tavant {
  int exercice = 0, question = 0, abordes = 0, essai = 0;
  bool attendModifier = false;
  bool lectureSeule[4] = {};
  std::string textes[4];
};

class Singe : public FicheDeTest, public ::testing::WithParamInterface<int> {
 protected:
  // Un programme qui démarre a son enregistrement partagé tout neuf : celui
  // qu'a laissé l'essai précédent ferait jouer autrement la même graine.
  static void RepartirDeZero() {
    const auto neuf = std::make_unique<TdonneesCommunes>();
    *donneesCommunes = *neuf;
  }
  void AvantAffichage() override {
    RepartirDeZero();
    SemerHasard(GetParam());
    OublierTiragesImposes();
  }
  void SetUp() override {
    FicheDeTest::SetUp();
    Apprivoiser();
  }
  void TearDown() override {
    FermerInfo();
    OublierTiragesImposes();
  }

  TdonneesCommunes& c = *donneesCommunes;
  std::mt19937 gen;
  std::vector<std::string> journal;
  bool ecrire = NombreEnvironnement("POSTE5_SINGE_JOURNAL", 0) != 0;
  int travail = 0;  // gestes que l'élève donne encore à l'exercice ouvert
  bool appui = false;  // un bouton de la souris enfoncé pendant le geste

  // Les minuteries ne battent que quand le singe le décide : une graine se rejoue.
  void Apprivoiser() {
    f->Timer->DefinirIntervalle(24 * 3600 * 1000);
    f->TimerAnimationAccueil->DefinirIntervalle(24 * 3600 * 1000);
  }
  // L'élève relance le programme qu'il vient de fermer.
  void Relancer() {
    FermerInfo();
    f.reset();
    RepartirDeZero();
    f = std::make_unique<TfenetrePrincipale>();
    f->fiche->Afficher();
    Tapplication::TraiterMessages();
    Apprivoiser();
  }

  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
  bool Sur(int pourcent) { return Entre(1, 100) <= pourcent; }
  template <class T>
  T& Parmi(std::vector<T>& v) {
    return v[size_t(Entre(0, int(v.size()) - 1))];
  }
  void Noter(const std::string& geste) {
    journal.push_back(geste);
    std::snprintf(gesteEnCours, sizeof gesteEnCours, "graine %d, geste %zu : %s", GetParam(), journal.size(),
                  geste.c_str());
    if (ecrire) std::fprintf(stderr, "[singe %d] %zu %s\n", GetParam(), journal.size(), geste.c_str());
  }

  // ------------------------------------------------------------ ce qui se voit

  // Les contrôles montrés à l'écran, fenêtre d'information comprise.
  std::vector<Tcontrole*> ControlesVisibles() {
    std::vector<Tcontrole*> r;
    std::function<void(Tcontrole*)> descendre = [&](Tcontrole* k) {
      for (Tcontrole* e : k->Enfants()) {
        if (!e->Visible() || e->Largeur() <= 0 || e->Hauteur() <= 0) continue;
        r.push_back(e);
        descendre(e);
      }
    };
    descendre(f->fiche.get());
    if (infoAffichee && InfoObj && InfoObj->Visible()) {
      r.push_back(InfoObj->Surface);
    }
    return r;
  }
  template <class T>
  std::vector<T*> Visibles() {
    std::vector<T*> r;
    for (Tcontrole* k : ControlesVisibles())
      if (auto* t = dynamic_cast<T*>(k); t && k->VisibleALEcran()) r.push_back(t);
    return r;
  }
  // Un contrôle montré de l'un des genres visés ; n'importe lequel parfois
  // (« ailleurs » pour cent), ou quand aucun n'est montré.
  template <class... T>
  Tcontrole* Visee(int ailleurs) {
    std::vector<Tcontrole*> v;
    (..., [&] {
      for (T* k : Visibles<T>()) v.push_back(k);
    }());
    if (v.empty() || Sur(ailleurs)) v = ControlesVisibles();
    return Parmi(v);
  }
  static bool EstDans(const Tcontrole* k, const Tcontrole* parent) {
    for (; k; k = k->Parent())
      if (k == parent) return true;
    return false;
  }
  Tcontrole* Focus() {
    for (Tcontrole* k : ControlesVisibles())
      if (k->AFocus()) return k;
    return nullptr;
  }
  Tzone* ZoneDe(const TboiteDessin* b) const {
    for (Tzone* z : {c.zoneFigureEnonce, c.zoneFigureSolution, c.zoneTexteEnonce, c.zoneTexteSolution,
                     c.zoneTexteCours, c.zoneTexteFiguranime, c.zoneFigureFiguranime, c.zoneFigureAccueil})
      if (z && z->boite == b) return z;
    return nullptr;
  }

  // ------------------------------------------------------------ les gestes

  // Un point du contrôle, parfois sur son bord ou un peu au-delà.
  Tpoint PointDans(const Tcontrole& k) {
    if (Sur(5)) return {Entre(-20, k.Largeur() + 20), Entre(-20, k.Hauteur() + 20)};
    return {Entre(0, k.Largeur() - 1), Entre(0, k.Hauteur() - 1)};
  }
  TboutonSouris UnBouton() { return Sur(85) ? boutonGauche : Sur(70) ? boutonDroit : boutonMilieu; }
  void Clic(Tcontrole& k, Tpoint p, TboutonSouris b = boutonGauche) {
    Souris(k, gesteBas, p.x, p.y, b);
    Tapplication::TraiterMessages();
    if (!f->fiche->Fermee()) Souris(k, gesteHaut, p.x, p.y, b);
  }

  // Tout geste de la souris passe par la fenêtre, comme d'un vrai pointeur.
  void Souris(Tcontrole& k, TgesteSouris geste, int x, int y, TboutonSouris b = boutonGauche,
              TetatTouches enfonces = 0) {
    appui = appui || geste == gesteBas;
    SimulerSourisParFenetre(k, geste, x, y, b, enfonces);
  }

  void ClicNImporteOu() {
    auto v = ControlesVisibles();
    if (travail > 0) {
      std::vector<Tcontrole*> page;
      for (Tcontrole* k : v)
        if (EstDans(k, f->BoiteEnonce) || EstDans(k, f->BoiteSolution)) page.push_back(k);
      if (!page.empty()) v = page;
    }
    Tcontrole* k = Parmi(v);
    const Tpoint p = PointDans(*k);
    const TboutonSouris b = UnBouton();
    Noter("clic " + std::to_string(int(b)) + " sur " + k->Nom() + " en " + std::to_string(p.x) + "," +
          std::to_string(p.y));
    if (Sur(4)) {
      appui = true;
      SimulerDoubleClic(*k, p.x, p.y);
    } else {
      Clic(*k, p, b);
    }
  }
  void Survol() {
    auto v = ControlesVisibles();
    Tcontrole* k = Parmi(v);
    const Tpoint p = PointDans(*k);
    Noter("survol de " + k->Nom() + " en " + std::to_string(p.x) + "," + std::to_string(p.y));
    Souris(*k, gesteDeplace, p.x, p.y);
  }
  // Un glissement : depuis un point de la figure (souvent) ou d'ailleurs,
  // quelques déplacements bouton tenu, jusque loin hors de la boîte parfois,
  // puis le relâchement (presque toujours).
  void Glisser() {
    Tcontrole* k = Visee<TboiteDessin, Tseparateur>(10);
    Tpoint p = PointDans(*k);
    if (Tzone* z = ZoneDe(dynamic_cast<TboiteDessin*>(k)); z && z->nbObjets > 0 && Sur(60)) {
      const Tobjet* o = Objet(z, Entre(1, z->nbObjets));
      if (o && o->genre == genrePoint) p = {ZoneVersPixelX(z, o->x), ZoneVersPixelY(z, o->y)};
    }
    const TboutonSouris b = Sur(90) ? boutonGauche : boutonDroit;
    const TetatTouches tenu = b == boutonGauche ? ssGauche : ssDroit;
    const int n = Entre(1, 8);
    Noter("glisser sur " + k->Nom() + " depuis " + std::to_string(p.x) + "," + std::to_string(p.y) + ", " +
          std::to_string(n) + " pas");
    Souris(*k, gesteBas, p.x, p.y, b);
    for (int i = 0; i < n && !f->fiche->Fermee(); ++i) {
      p = Sur(10) ? Tpoint{Entre(-600, 1600), Entre(-600, 1600)} : Tpoint{p.x + Entre(-40, 40), p.y + Entre(-40, 40)};
      Souris(*k, gesteDeplace, p.x, p.y, boutonGauche, tenu);
      Tapplication::TraiterMessages();
    }
    if (!f->fiche->Fermee() && Sur(95)) Souris(*k, gesteHaut, p.x, p.y, b);
  }
  // Un nœud d'un arbre : une feuille le plus souvent, cliquée une ou deux
  // fois sur sa ligne, parfois à gauche de son texte.
  void ClicArbre() {
    auto arbres = Visibles<Tarbre>();
    if (arbres.empty()) return ClicOnglet();
    Tarbre* choisi = Parmi(arbres);
    // Au sommaire, surtout l'arbre des exercices.
    if (f->ArbreChoixExercice->VisibleALEcran() && Sur(60)) choisi = f->ArbreChoixExercice;
    Tarbre& a = *choisi;
    std::vector<int> noeuds;
    for (int i = 0; i < a.NombreNoeuds(); ++i)
      if (!a.Noeud(i)->AEnfants() || Sur(30)) noeuds.push_back(i);
    int i = Parmi(noeuds);
    // Dans l'arbre des exercices, surtout ceux qui sont construits.
    if (static std::vector<int> construits = ExercicesConstruits();
        &a == f->ArbreChoixExercice && !construits.empty() && Sur(75))
      i = Parmi(construits);
    a.RendreVisible(a.Noeud(i));
    Tapplication::TraiterMessages();
    const Trect r = a.RectangleNoeud(a.Noeud(i));
    if (r.Hauteur() <= 0) return;
    const int x = r.gauche + (Sur(85) ? 8 : -Entre(1, 12)), y = (r.haut + r.bas) / 2;
    const int fois = Sur(60) ? 2 : 1;
    Noter("arbre " + a.Nom() + " nœud " + std::to_string(i) + " " + std::to_string(fois) + " fois");
    for (int k = 0; k < fois && !f->fiche->Fermee(); ++k) {
      appui = true;
      if (k == 1 && Sur(30)) SimulerDoubleClic(a, x, y);
      else SimulerClic(a, x, y);
      Tapplication::TraiterMessages();
    }
  }
  void ClicOnglet() {
    if (!f->PageControle->VisibleALEcran()) {
      Noter("entrer par l'accueil");
      Souris(*f->ZoneFigureAccueil, gesteDeplace, 400, 490);
      Tapplication::TraiterMessages();
      return Clic(*f->ZoneFigureAccueil, {400, 490});
    }
    // Le sommaire le plus souvent : l'élève y revient choisir un exercice.
    const int i = Sur(40) ? 0 : Entre(0, 4);
    const Trect r = f->PageControle->RectangleOnglet(i);
    Noter("onglet " + std::to_string(i));
    Clic(*f->PageControle, {(r.gauche + r.droite) / 2, (r.haut + r.bas) / 2});
  }
  void ClicBouton() {
    auto v = Visibles<Tbouton>();
    // Devant un exercice, surtout les boutons de la réponse ; seulement eux
    // quand l'élève s'y applique.
    if (std::vector<Tbouton*> reponse; f->PageExercice->VisibleALEcran() && (travail > 0 || Sur(80))) {
      for (Tbouton* b : v)
        if (b->Parent() != f->ToolBarExercice && b != f->BoutonRevoirCours) reponse.push_back(b);
      if (!reponse.empty()) v = reponse;
    }
    if (v.empty()) return ClicNImporteOu();
    Tbouton& b = *Parmi(v);
    Noter("bouton " + b.Nom());
    Clic(b, {b.Largeur() / 2, b.Hauteur() / 2});
  }
  void ClicCase() {
    if (c.nbCases == 0 || !f->zoneTexteEnonce->VisibleALEcran()) return ClicNImporteOu();
    const int k = Entre(1, c.nbCases);
    const TcaseReponse& b = c.cases[k];
    Noter("case " + std::to_string(k));
    Clic(*f->zoneTexteEnonce, {int((b.gauche + b.droite) / 2), int((b.haut + b.bas) / 2)});
  }
  // Un lien que peint une zone de texte montrée, cliqué en son milieu.
  void ClicLien() {
    for (TboiteDessin* b : Visibles<TboiteDessin>()) {
      Tzone* z = ZoneDe(b);
      if (!z || z->liens.nombre == 0 || Sur(30)) continue;
      const Tlien& l = z->liens.liens[Entre(1, z->liens.nombre)];
      Noter("lien " + std::to_string(l.page) + " de " + b->Nom());
      return Clic(*b, {(l.gauche + l.droite) / 2, (l.haut + l.bas) / 2});
    }
    ClicNImporteOu();
  }

  std::string TexteAuHasard() {
    static const std::vector<std::string> morceaux = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", ".", ";", "+", "-", "*", "/", "(", ")", "=",
        " ", "x", "a", "A", "B", "é", "²", "°", "%", "€", "<", ">", "h", "min", "cm", "$", "$F", "\\", "'",
        "\"", "e", "E", "^", "PASDESOLUTION", "oui", "non", "vrai", "[AB]", "(d)", "1e308", "99999999999999999"};
    std::string t;
    const int n = Sur(5) ? Entre(100, 400) : Entre(0, 14);
    for (int i = 0; i < n; ++i) {
      if (Sur(75)) t += morceaux[size_t(Entre(0, int(morceaux.size()) - 1))];
      else t += char(Entre(Sur(10) ? 1 : 32, 255));
    }
    return t;
  }
  // La réponse attendue (juste), ou presque.
  std::string ReponseAttendue(int k) {
    if (k > c.nbReponses) return TexteAuHasard();
    const std::string texte = c.textesAttendus[k].str();
    if (!texte.empty() && Sur(50)) return texte;
    return ReelEnTexteVirgule(c.valeursAttendues[k] + (Sur(50) ? 0 : Sur(50) ? Entre(1, 3) : -Entre(1, 3)));
  }
  void Frapper() {
    Tcontrole* cible = Focus();
    std::vector<Tsaisie*> champs = Visibles<Tsaisie>();
    if ((!dynamic_cast<Tsaisie*>(cible) || Sur(40)) && !champs.empty()) {
      Tsaisie* s = Parmi(champs);
      Clic(*s, PointDans(*s));
      Tapplication::TraiterMessages();
      cible = Focus();
    }
    if (!cible || f->fiche->Fermee()) return;
    int champ = 0;
    for (int k = 1; k <= 3; ++k)
      if (cible == c.reponses[k].saisie) champ = k;
    if (Sur(60) && dynamic_cast<Tsaisie*>(cible)) {
      // Le champ vidé d'abord, comme le fait l'élève qui efface.
      for (int i = 0; i < 30; ++i) SimulerTouche(*cible, toucheRetour);
    }
    if (Sur(15)) {
      static const std::vector<const char8_t*> unicode = {
          u8"3\u22122", u8"\u00A0", u8"1\u20092", u8"\U0001F600", u8"\u4E2D", u8"e\u0301", u8"\u200F",
          u8"\uFEFF", u8"\u2264", u8"\uFF10", u8"\u00BD", u8"\u2044", u8"\u221A2", u8"\uFF0C5", u8"\u0000",
          u8"\U0001D7D9", u8"\u2028", u8"\u00D7"};
      const char8_t* u = unicode[size_t(Entre(0, int(unicode.size()) - 1))];
      Noter("frappe unicode dans " + cible->Nom() + " : " + std::to_string(std::u8string(u).size()) + " octets");
      SimulerFrappeUnicode(*cible, reinterpret_cast<const char*>(u));
    } else {
      const std::string t = champ && Sur(50) ? ReponseAttendue(champ) : TexteAuHasard();
      Noter("frappe dans " + cible->Nom() + " : " + std::to_string(t.size()) + " octets « " + t.substr(0, 40) + " »");
      SimulerFrappe(*cible, t);
    }
    if (Sur(50)) SimulerTouche(*cible, toucheEntree);
  }
  void Touche() {
    static const int touches[] = {toucheEntree, toucheEntree, toucheHaut, toucheBas, toucheBas, toucheTab,
                                  toucheEchap, toucheRetour, toucheSuppr, toucheDebut, toucheFin,
                                  toucheGauche, toucheDroite, toucheEspace, touchePageHaut, touchePageBas,
                                  'A', 'C', 'V', 'X', 'Z', 'O', 'N', 'S', '1', '0'};
    Tcontrole* cible = Focus();
    if (!cible || Sur(15)) {
      auto v = ControlesVisibles();
      cible = Parmi(v);
    }
    const int t = touches[Entre(0, int(std::size(touches)) - 1)];
    TetatTouches etat = 0;
    if (t >= 'A' && t <= 'Z') etat = Sur(70) ? ssCtrl : ssAlt;
    else if (Sur(15)) etat = Sur(40) ? ssMaj : Sur(50) ? ssCtrl : ssAlt;
    Noter("touche " + std::to_string(t) + " (" + std::to_string(etat) + ") à " + cible->Nom());
    SimulerTouche(*cible, t, etat);
  }
  void Battre() {
    const bool accueil = Sur(30);
    Tminuterie& m = accueil ? *f->TimerAnimationAccueil : *f->Timer;
    const int n = Entre(1, 4);
    Noter(std::string("battements ") + (accueil ? "de l'accueil " : "") + std::to_string(n));
    for (int i = 0; i < n && m.Active() && !f->fiche->Fermee(); ++i) {
      m.Battre();
      Tapplication::TraiterMessages();
    }
  }
  // La molette sur ce qui est sous le pointeur : pages, arbres, figures.
  void Molette() {
    Tcontrole* k = Visee<TboiteDessin, Tarbre>(20);
    const Tpoint p = PointDans(*k);
    const int crans = Sur(80) ? (Sur(50) ? 1 : -1) * Entre(1, 3) : Entre(-40, 40);
    Noter("molette de " + std::to_string(crans) + " sur " + k->Nom() + " en " + std::to_string(p.x) + "," +
          std::to_string(p.y));
    SimulerMolette(*k, p.x, p.y, crans);
  }
  // La fiche agrandie, rétrécie jusqu'à presque rien, ou rendue à sa taille.
  void Redimensionner() {
    const int l = Sur(30) ? 800 : Sur(20) ? Entre(1, 200) : Entre(200, 1600);
    const int h = Sur(30) ? 600 : Sur(20) ? Entre(1, 200) : Entre(200, 1200);
    Noter("fiche en " + std::to_string(l) + " x " + std::to_string(h));
    SimulerRedimensionnement(*f->fiche, l, h);
  }
  void Fermer() {
    Noter("fermeture par le système");
    SimulerFermetureSysteme(*f->fiche);
  }
  void Activer() {
    Noter("activation de la fiche");
    SimulerActivation(*f->fiche);
  }

  void UnGeste() {
    services.reponseOuiNon = Sur(70);
    appui = false;
    // Ce que fait l'élève dépend de la page : à l'accueil, il entre surtout ;
    // au sommaire et à l'index, il choisit dans les arbres ; devant un
    // exercice, il répond plus qu'il ne s'en va ; un exercice qu'il vient
    // d'ouvrir, il s'y applique quelques dizaines de gestes sans quitter la page.
    enum { accueil, sommaire, page, exercice, applique };
    struct Tgeste {
      int poids[5];
      void (Singe::*faire)();
    };
    static const Tgeste gestes[] = {
        {{10, 12, 16, 8, 4}, &Singe::ClicNImporteOu}, {{10, 4, 6, 3, 0}, &Singe::Survol},
        {{3, 6, 14, 10, 8}, &Singe::Glisser},         {{0, 30, 4, 2, 0}, &Singe::ClicArbre},
        {{25, 4, 10, 3, 0}, &Singe::ClicOnglet},       {{2, 6, 8, 32, 36}, &Singe::Frapper},
        {{3, 8, 8, 10, 10}, &Singe::Touche},          {{2, 2, 14, 18, 24}, &Singe::ClicBouton},
        {{0, 0, 0, 8, 10}, &Singe::ClicCase},         {{0, 2, 8, 3, 0}, &Singe::ClicLien},
        {{5, 4, 6, 8, 8}, &Singe::Battre},            {{2, 1, 1, 0, 0}, &Singe::Fermer},
        {{2, 2, 2, 1, 0}, &Singe::Activer},          {{2, 4, 8, 5, 5}, &Singe::Molette},
        {{1, 1, 1, 1, 1}, &Singe::Redimensionner}};
    const TfeuilleOnglet* feuille = f->PageControle->FeuilleActive();
    const bool devantExercice = c.exercice > 0 && f->PageExercice->VisibleALEcran() && !infoAffichee;
    if (!devantExercice) travail = 0;
    const int colonne = !f->PageControle->Visible()                                       ? accueil
                        : feuille == f->PageMenu || feuille == f->PageVocabulaire ? sommaire
                        : travail > 0                                                     ? applique
                        : devantExercice                                                  ? exercice
                                                                                          : page;
    if (travail > 0) --travail;
    if (ecrire) {
      Tcontrole* k = Focus();
      std::fprintf(stderr, "[singe %d] état : page %d, focus %s, exercice %d question %d essai %d, champs « %s » « %s »\n",
                   GetParam(), colonne, k ? k->Nom().c_str() : "-", c.exercice, c.question, c.essai,
                   f->Edit1->Texte().c_str(), f->Edit2->Texte().c_str());
    }
    int total = 0;
    for (const Tgeste& g : gestes) total += g.poids[colonne];
    int tirage = Entre(1, total);
    for (const Tgeste& g : gestes) {
      if ((tirage -= g.poids[colonne]) > 0) continue;
      (this->*g.faire)();
      break;
    }
    Tapplication::TraiterMessages();
  }

  // ------------------------------------------------------------ ce qui doit tenir

  Tavant Photo() const {
    Tavant a;
    a.exercice = c.exercice;
    a.question = c.question;
    a.abordes = c.nbExercicesAbordes;
    a.essai = c.essai;
    a.attendModifier = !c.questionTerminee && f->BoutonReessayer->Visible();
    for (int k = 1; k <= 3; ++k) {
      a.lectureSeule[k] = k <= c.nbReponses && c.reponses[k].saisie->Visible() && c.reponses[k].saisie->LectureSeule();
      a.textes[k] = c.reponses[k].saisie->Texte();
    }
    return a;
  }
  // Un nombre que le calcul n'a pas su faire, écrit tel quel : « nan », « inf ».
  static bool NombreRate(const std::string& t) {
    auto lettre = [&](size_t i) { return i < t.size() && (std::isalpha((unsigned char)t[i]) || (unsigned char)t[i] >= 0x80); };
    for (const char* mot : {"nan", "inf"})
      for (size_t i = t.find(mot); i != std::string::npos; i = t.find(mot, i + 1))
        if ((i == 0 || !lettre(i - 1)) && !lettre(i + 3)) return true;
    return false;
  }
  // Le premier texte montré dans les zones de l'exercice qui écrit un nombre raté.
  std::string TexteRate() const {
    for (const Tzone* z : {c.zoneTexteEnonce, c.zoneTexteSolution, c.zoneFigureEnonce, c.zoneFigureSolution}) {
      if (!z || !z->boite || !z->boite->VisibleALEcran()) continue;
      for (int i = 1; i <= z->nbObjets; ++i) {
        const Tobjet* o = Objet(z, i);
        if (!o || !o->visible) continue;
        if (NombreRate(o->texte)) return o->texte;
        if (NombreRate(o->etiquette.str())) return o->etiquette.str();
        if (o->tableau)
          for (int l = 1; l <= o->tableau->nbLignes; ++l)
            for (int k = 1; k <= o->tableau->nbColonnes; ++k)
              if (NombreRate(o->tableau->cellules[l][k].texte.str())) return o->tableau->cellules[l][k].texte.str();
      }
    }
    return NombreRate(f->ZoneScoreExercice->Texte()) ? f->ZoneScoreExercice->Texte() : "";
  }
  // Ce qui cloche après le geste, "" si rien.
  std::string Defaut(const Tavant& avant) const {
    const bool classeur = f->PageControle->Visible();
    if (classeur == f->BoiteAccueil->Visible()) return "accueil et classeur montrés ou cachés ensemble";
    const int onglet = f->PageControle->IndiceActif();
    if (onglet < 0 || onglet > 4) return "onglet montré hors des cinq : " + std::to_string(onglet);
    for (int i = 0; i < 5; ++i)
      if (f->PageControle->Feuille(i)->Visible() != (i == onglet)) return "feuille " + std::to_string(i) + " mal montrée";
    if (infoAffichee != (InfoObj != nullptr && InfoObj->Visible())) return "fenêtre d'information : drapeau faux";
    if (c.pointsSerie < 0 || c.pointsTotal < 0 || (c.pointsQuestion < 0 && c.questionTerminee))
      return "score négatif";
    if (c.pointsSerie > c.baremeSerie || c.pointsTotal > c.baremeTotal) return "score au-dessus du barème";
    if (f->ZoneScoreExercice->Texte().find('-') != std::string::npos)
      return "ligne du score : " + f->ZoneScoreExercice->Texte();
    // Les boutons posés au même endroit ne se montrent jamais ensemble.
    int auMemeEndroit = 0;
    for (const Tbouton* b : {f->BoutonValider, f->BoutonSuite, f->BoutonReessayer, f->BoutonSommaire})
      auMemeEndroit += b->Visible();
    if (auMemeEndroit > 1) return "Valider, Suite, Modifier ou Sommaire montrés ensemble";
    if (f->BoutonSolution->Visible() && f->BoutonAide->Visible()) return "Solution et Aide montrés ensemble";
    if (c.questionTerminee && c.exercice > 0 && f->BoutonSuite->Visible() == f->BoutonSommaire->Visible())
      return "question finie sans Suite ni Sommaire";
    // Au clavier seulement : un clic, même à côté de ce qu'il vise, peut
    // tomber sur « Modifier » et rendre la réponse à l'élève.
    if (const std::string t = TexteRate(); !t.empty()) return "nombre raté montré : « " + t + " »";
    static const std::vector<int> construits = ExercicesConstruits();
    if (c.exercice > 0 && f->PageExercice->VisibleALEcran() && c.zoneTexteEnonce && c.zoneTexteEnonce->nbObjets == 0 &&
        std::binary_search(construits.begin(), construits.end(), c.exercice))
      return "exercice " + std::to_string(c.exercice) + " montré sans énoncé";
    const bool memeQuestion =
        c.exercice == avant.exercice && c.question == avant.question && c.nbExercicesAbordes == avant.abordes;
    if (memeQuestion && !appui) {
      if (avant.attendModifier && c.essai != avant.essai) return "question jugée de nouveau sans « Modifier »";
      for (int k = 1; k <= 3; ++k)
        if (avant.lectureSeule[k] && c.reponses[k].saisie->Texte() != avant.textes[k])
          return "champ " + std::to_string(k) + " en lecture seule changé : « " + avant.textes[k] + " » devenu « " +
                 c.reponses[k].saisie->Texte() + " »";
    }
    return "";
  }

  // La commande qui rejoue l'essai en cours (graine et nombre de gestes).
  virtual std::string Rejouer(int pas) const {
    return "POSTE5_SINGE_GRAINES=" + std::to_string(GetParam()) + "-" + std::to_string(GetParam()) +
           " POSTE5_SINGE_PAS=" + std::to_string(pas) + " POSTE5_SINGE_JOURNAL=1 tests_main_window "
           "--gtest_filter='Graines/Singe.*'";
  }
  std::string Journal() const {
    std::string r;
    const size_t debut = journal.size() > 12 ? journal.size() - 12 : 0;
    for (size_t i = debut; i < journal.size(); ++i) r += "  " + std::to_string(i + 1) + ". " + journal[i] + "\n";
    return r;
  }
  // L'élève ouvre l'exercice n comme il le fait : par l'accueil, le sommaire
  // et un clic sur son nœud dans l'arbre des exercices.
  void OuvrirParLArbre(int n) {
    if (!f->PageControle->VisibleALEcran()) ClicOnglet();
    const Trect onglet = f->PageControle->RectangleOnglet(0);
    Clic(*f->PageControle, {(onglet.gauche + onglet.droite) / 2, (onglet.haut + onglet.bas) / 2});
    Tarbre& a = *f->ArbreChoixExercice;
    a.RendreVisible(a.Noeud(n));
    Tapplication::TraiterMessages();
    const Trect r = a.RectangleNoeud(a.Noeud(n));
    Noter("arbre ArbreChoixExercice nœud " + std::to_string(n) + " 1 fois");
    SimulerClic(a, r.gauche + 8, (r.haut + r.bas) / 2);
    Tapplication::TraiterMessages();
  }

  // Les gestes, jugés un à un ; « exercice » : celui que l'élève ouvre
  // d'abord et auquel il s'applique tout du long (0 : il va où il veut).
  void Jouer(int pas, int exercice) {
    gen.seed(unsigned(GetParam()));
    AttraperPlantages();
    std::snprintf(commandeRejouer, sizeof commandeRejouer, "%s", Rejouer(pas).c_str());
    Tveilleur veilleur(20);
    if (exercice > 0) {
      OuvrirParLArbre(exercice);
      ASSERT_EQ(c.exercice, exercice) << "le clic sur son nœud n'a pas ouvert l'exercice";
      ASSERT_TRUE(f->PageExercice->VisibleALEcran());
    }
    // Ce que le singe a atteint, pour juger de ce qu'il explore.
    std::set<int> vus;
    int relances = 0, exercices = 0, aModifier = 0, fausses = 0, finies = 0, cours = 0, figuranimes = 0;
    for (int i = 0; i < pas; ++i) {
      if (f->fiche->Fermee()) {
        ++relances;
        Relancer();
      }
      if (exercice > 0) travail = pas;
      const Tavant avant = Photo();
      const bool finie = c.questionTerminee;
      const int pageCours = c.numeroPageCours, pageFiguranime = c.numeroPageFiguranime;
      veilleur.Geste("graine " + std::to_string(GetParam()) + ", geste " + std::to_string(i + 1));
      UnGeste();
      if (f->fiche->Fermee()) continue;
      if (c.nbExercicesAbordes != avant.abordes) travail = Entre(10, 80);
      exercices += c.nbExercicesAbordes != avant.abordes;
      if (c.exercice > 0) vus.insert(c.exercice);
      aModifier += !avant.attendModifier && f->BoutonReessayer->Visible();
      fausses += c.essai > avant.essai && c.question == avant.question;
      finies += c.questionTerminee && !finie;
      cours += c.numeroPageCours != pageCours;
      figuranimes += c.numeroPageFiguranime != pageFiguranime;
      const std::string defaut = Defaut(avant);
      ASSERT_EQ(defaut, "") << "graine " << GetParam() << ", geste " << journal.size() << " ; rejouer : "
                            << Rejouer(pas) << "\n"
                            << Journal();
    }
    std::string liste;
    for (int n : vus) liste += " " + std::to_string(n);
    std::printf("[singe %d] %d gestes, %d relances ; exercices %d (%zu différents :%s), réponses à modifier %d "
                "(fausses %d), questions finies %d, pages de cours %d, Figuranimes %d\n",
                GetParam(), pas, relances, exercices, vus.size(), liste.c_str(), aModifier, fausses, finies, cours,
                figuranimes);
  }
};

TEST_P(Singe, TientDebout) { Jouer(NombreEnvironnement("POSTE5_SINGE_PAS", 800), 0); }

// Chaque exercice construit, ouvert depuis l'arbre, puis travaillé sans
// quitter sa page : réponses tapées, justes ou non, Entrée, boutons, cases,
// glissements, dans n'importe quel ordre. La graine est le numéro de l'exercice.
class SingeExercice : public Singe {
 protected:
  std::string Rejouer(int pas) const override {
    return "POSTE5_SINGE_PAS_EXERCICE=" + std::to_string(pas) +
           " POSTE5_SINGE_JOURNAL=1 tests_main_window --gtest_filter='Exercices/SingeExercice.*/" +
           std::to_string(GetParam()) + "'";
  }
};

TEST_P(SingeExercice, SyApplique) { Jouer(NombreEnvironnement("POSTE5_SINGE_PAS_EXERCICE", 50), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Exercices, SingeExercice, ::testing::ValuesIn(ExercicesConstruits()),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

// Les graines de la suite ordinaire, ou celles que demande POSTE5_SINGE_GRAINES=a-b.
::testing::internal::ParamGenerator<int> Graines() {
  int a = 0, b = 11;
  if (const char* v = std::getenv("POSTE5_SINGE_GRAINES")) std::sscanf(v, "%d-%d", &a, &b);
  return ::testing::Range(a, b + 1);
}
INSTANTIATE_TEST_SUITE_P(Graines, Singe, Graines());

}  // namespace
