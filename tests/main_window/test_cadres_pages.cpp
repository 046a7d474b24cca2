// Chaque cadre, onglet, case, cellule et bouton que le programme dessine tient
// son texte, avec la marge des cadres des énoncés, et chaque objet de la figure
// d'une question commence dans sa zone. Le parcours ouvre, sur la vraie fiche hors
// écran : chaque page de Figuranime à chaque étape, chaque page de cours, la
// première question de chaque exercice et sa solution, les images des
// verdicts, le bilan d'une longue séance et chaque note de l'index.
//
// L'encre d'un texte se mesure à part : ses appels de dessin, notés par le
// canevas enregistreur, sont rejoués en noir sur une image blanche assez
// grande pour que rien n'en soit coupé.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/construction_question.h"
#include "main_window/arbres.h"
#include "main_window/figuranimes.h"
#include "main_window/figuranimes_pages.h"
#include "main_window/info.h"
#include "main_window/info_textes.h"
#include "main_window/infobj.h"
#include "page_engine/cadres.h"
#include "page_engine/createurs.h"
#include "page_engine/diagrammes.h"
#include "page_engine/nombres.h"
#include "page_engine/peinture.h"
#include "page_engine/primitives.h"
#include "platform/canevas.h"
#include "platform/simulation.h"

namespace {

// Pixels sans encre entre un texte et le trait de son cadre : à gauche et à
// droite, la marge des cadres des énoncés ; en haut et en bas, où les lignes
// suivent la grille des lignes, l'encre ne touche pas le trait.
constexpr int marge = 4;
constexpr int margeHauteur = 1;

// Un rectangle de pixels, bornes comprises.
struct Tpixels {
  int gauche = 0, haut = 0, droite = -1, bas = -1;
  bool Vide() const { return droite < gauche || bas < haut; }
  bool Contient(int x, int y) const { return x >= gauche && x <= droite && y >= haut && y <= bas; }
  void Etendre(const Tpixels& r) {
    if (r.Vide()) return;
    if (Vide()) {
      *this = r;
      return;
    }
    gauche = std::min(gauche, r.gauche);
    haut = std::min(haut, r.haut);
    droite = std::max(droite, r.droite);
    bas = std::max(bas, r.bas);
  }
  long long Aire() const { return Vide() ? 0 : (long long)(droite - gauche + 1) * (bas - haut + 1); }
};

// L'intérieur d'un rectangle tracé de (x1, y1) à (x2, y2) par un crayon d'un
// pixel : les bords droit et bas sont exclus, le trait est sur les pixels du bord.
Tpixels InterieurTrace(double x1, double y1, double x2, double y2) {
  return {ArrondiEntier(x1) + 1, ArrondiEntier(y1) + 1, ArrondiEntier(x2) - 2, ArrondiEntier(y2) - 2};
}
// Un rectangle plein de (x1, y1) à (x2, y2), bords droit et bas exclus.
Tpixels Plein(double x1, double y1, double x2, double y2) {
  return {ArrondiEntier(x1), ArrondiEntier(y1), ArrondiEntier(x2) - 1, ArrondiEntier(y2) - 1};
}

// De combien l'encre sort de l'intérieur diminué de la marge, bord par bord ;
// "" quand elle y tient.
std::string Debord(const Tpixels& encre, const Tpixels& interieur, int m, int mh = margeHauteur) {
  const Tpixels permis{interieur.gauche + m, interieur.haut + mh, interieur.droite - m, interieur.bas - mh};
  std::string r;
  auto bord = [&r](const char* nom, int px) {
    if (px > 0) r += std::string(r.empty() ? "" : ", ") + nom + " de " + std::to_string(px) + " px";
  };
  bord("à gauche", permis.gauche - encre.gauche);
  bord("en haut", permis.haut - encre.haut);
  bord("à droite", encre.droite - permis.droite);
  bord("en bas", encre.bas - permis.bas);
  return r;
}

bool EstTexte(const TappelCanevas& a) { return a.operation == "EcrireTexte"; }

// Rejoue des appels notés et en mesure l'encre.
class Encreur {
 public:
  // L'encre (pixels nettement plus sombres que le blanc) des appels, dans les
  // coordonnées du canevas d'origine ; les textes en noir sur fond transparent.
  // Seul ce qui tombe dans la fenêtre donnée est rejoué et mesuré.
  Tpixels Encre(const std::vector<TappelCanevas>& appels, const Tpixels& fenetre) {
    Tpixels g;
    for (const TappelCanevas& a : appels) g.Etendre(Etendue(a));
    g = {std::max(g.gauche, fenetre.gauche), std::max(g.haut, fenetre.haut), std::min(g.droite, fenetre.droite),
         std::min(g.bas, fenetre.bas)};
    if (g.Vide()) return {};
    constexpr int bordure = 4;
    const int ox = bordure - g.gauche, oy = bordure - g.haut;
    Timage image = Timage::Creer(g.droite - g.gauche + 1 + 2 * bordure, g.bas - g.haut + 1 + 2 * bordure);
    std::unique_ptr<Tcanevas> c = CreerCanevasImage(image);
    for (const TappelCanevas& a : appels) Rejouer(*c, a, ox, oy);
    c->Terminer();
    Tpixels encre;
    for (int y = 0; y < image.Hauteur(); ++y)
      for (int x = 0; x < image.Largeur(); ++x) {
        const uint32_t v = image.Pixel(x, y).Valeur();
        if ((v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF) < 700) encre.Etendre({x - ox, y - oy, x - ox, y - oy});
      }
    return encre;
  }

  // Ce que l'appel peut couvrir, largement compté (épaisseur du crayon, pentes des lettres).
  Tpixels Etendue(const TappelCanevas& a) {
    const std::vector<int>& v = a.arguments;
    const int e = 2 + a.crayon.largeur;
    Tpixels r;
    auto point = [&](int x, int y) { r.Etendre({x - e, y - e, x + e, y + e}); };
    if (a.operation == "EcrireTexte" && v.size() >= 2) {
      mesure_->police = a.police;
      const int l = mesure_->LargeurTexte(a.texte), h = mesure_->HauteurTexte(a.texte);
      r = {v[0] - 8, v[1] - 4, v[0] + l + 8, v[1] + h + 4};
    } else if (a.operation == "LigneVers" || a.operation == "Polyligne" || a.operation == "Polygone") {
      for (std::size_t k = 0; k + 1 < v.size(); k += 2) point(v[k], v[k + 1]);
    } else if (a.operation == "DessinerImage" && v.size() >= 4) {
      r = {v[0], v[1], v[0] + v[2] - 1, v[1] + v[3] - 1};
    } else if (a.operation == "DefinirPixel" && v.size() >= 2) {
      point(v[0], v[1]);
    } else if (a.operation != "DeplacerVers" && a.operation != "Decouper" && v.size() >= 4) {
      point(v[0], v[1]);
      point(v[2], v[3]);
    }
    return r;
  }

 private:
  static void Rejouer(Tcanevas& c, const TappelCanevas& a, int ox, int oy) {
    std::vector<int> v = a.arguments;
    c.crayon = a.crayon;
    c.pinceau = a.pinceau;
    c.police = a.police;
    c.fondTransparent = a.fondTransparent;
    auto points = [&]() {
      std::vector<Tpoint> p;
      for (std::size_t k = 0; k + 1 < v.size(); k += 2) p.push_back({v[k] + ox, v[k + 1] + oy});
      return p;
    };
    const std::string& op = a.operation;
    if (op == "EcrireTexte") {
      c.police.couleur = clNoir;
      c.pinceau = {clBlanc, bsVide};
      c.fondTransparent = true;
      c.EcrireTexte(v[0] + ox, v[1] + oy, a.texte);
    } else if (op == "LigneVers") {
      c.DeplacerVers(v[0] + ox, v[1] + oy);
      c.LigneVers(v[2] + ox, v[3] + oy);
    } else if (op == "Polyligne") {
      c.Polyligne(points());
    } else if (op == "Polygone") {
      c.Polygone(points());
    } else if (op == "Rectangle") {
      c.Rectangle(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy);
    } else if (op == "RemplirRect") {
      c.RemplirRect(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy);
    } else if (op == "RectangleArrondi") {
      c.RectangleArrondi(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy, v[4], v[5]);
    } else if (op == "Ellipse") {
      c.Ellipse(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy);
    } else if (op == "Arc" || op == "Secteur" || op == "Corde") {
      const auto p = points();
      const int x[8] = {p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y};
      if (op == "Arc") c.Arc(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
      else if (op == "Secteur") c.Secteur(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
      else c.Corde(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
    } else if (op == "DessinerImage") {  // l'image n'est pas notée : son rectangle compte pour de l'encre
      c.DefinirPinceau(clNoir, bsPlein);
      c.RemplirRect(v[0] + ox, v[1] + oy, v[0] + ox + v[2], v[1] + oy + v[3]);
    } else if (op == "DefinirPixel") {
      c.DefinirPixel(v[0] + ox, v[1] + oy, TCouleur(uint32_t(v[2])));
    }
  }
  std::unique_ptr<Tcanevas> mesure_ = CreerCanevasImage(Timage::Creer(4, 4));
};

// Un cadre : ce que son trait entoure, et les textes qu'il tient.
struct TcadreTrouve {
  std::string nom;
  Tpixels interieur;
  // Texte de l'objet tenu par le cadre (x, y de son coin dans la boîte).
  double gauche = 0, haut = 0, droite = 0, bas = 0;
};

// Le vérificateur : chaque défaut trouvé, avec le lieu et le texte.
class Verificateur {
 public:
  std::vector<std::string> defauts;
  std::string lieu;

  void Defaut(const std::string& quoi, const std::string& texte, const std::string& debord) {
    defauts.push_back(lieu + " : " + quoi + " « " + texte + " » sort " + debord);
  }

  // Les appels que fait le dessin d'un objet de la zone.
  const std::vector<TappelCanevas>& Appels(Tzone* z, int i) {
    enregistreur_.appels.clear();
    DessinerObjet(z, enregistreur_, i);
    return enregistreur_.appels;
  }
  static std::vector<TappelCanevas> Textes(const std::vector<TappelCanevas>& appels, bool textes) {
    std::vector<TappelCanevas> r;
    for (const TappelCanevas& a : appels)
      if (EstTexte(a) == textes) r.push_back(a);
    return r;
  }
  Tpixels EncreDe(const std::vector<TappelCanevas>& appels) { return encreur_.Encre(appels, loin_); }

  // Les cadres d'une zone et leurs textes, les onglets et les boutons et leurs
  // légendes, les cellules des tableaux et des diagrammes.
  void VerifierZone(Tzone* z) {
    if (!z) return;
    for (int i = 1; i <= z->nbObjets; ++i) {
      Tobjet* o = Objet(z, i);
      if (!o->visible || o->indefini) continue;
      if (o->genre == genreCadre) VerifierCadre(z, i);
      if (o->genre == genreTableau) VerifierTableau(z, i);
      if (o->genre == genreDiagramme) VerifierDiagramme(z, i);
    }
  }

  // Les objets d'une zone de figure entourée de son cadre d'un pixel : les
  // formes dans la zone (sous son trait au plus), les textes dans le cadre avec
  // la marge. Ne comptent pas : les droites et les demi-droites, qui vont d'un
  // bord à l'autre ; le fond de la figure (réseau de lignes, damier qui la
  // couvre) et les caches qui la traversent ; un objet posé tout entier hors de
  // la vue ; les objets voulus en partie hors de la zone, nommés.
  void VerifierFigure(Tzone* z, const std::vector<std::string>& voulus = {}) {
    if (!z || !z->boite || !z->boite->Visible()) return;
    const Tpixels interieur = InterieurTrace(0, 0, z->largeur, z->hauteur);
    const Tpixels boite{0, 0, z->largeur - 1, z->hauteur - 1};
    for (int i = 1; i <= z->nbObjets; ++i) {
      Tobjet* o = Objet(z, i);
      if (!o->visible || o->indefini || o->classe == classeDroite || o->classe == classeDemiDroite) continue;
      if (DuReseau(z, *o) || std::find(voulus.begin(), voulus.end(), o->nom.str()) != voulus.end()) continue;
      const std::vector<TappelCanevas> appels = Appels(z, i);
      for (bool textes : {false, true}) {
        const std::vector<TappelCanevas> part = Textes(appels, textes);
        // Une forme peut passer sous le trait du cadre et le pixel d'après : rien ne s'en voit.
        const int m = textes ? marge : -2, mh = textes ? margeHauteur : -2;
        Tpixels etendue;
        for (const TappelCanevas& a : part) etendue.Etendre(encreur_.Etendue(a));
        if (etendue.Vide() || Debord(etendue, interieur, m, mh).empty()) continue;
        const Tpixels encre = EncreDe(part);
        if (encre.Vide() || encre.droite < boite.gauche || encre.gauche > boite.droite || encre.bas < boite.haut ||
            encre.haut > boite.bas)
          continue;
        // Un fond qui couvre la zone, un polygone qui la traverse d'un bord à l'autre
        // (un cache, un demi-plan, une bande colorée).
        const bool large = encre.gauche <= interieur.gauche && encre.droite >= interieur.droite;
        const bool haut = encre.haut <= interieur.haut && encre.bas >= interieur.bas;
        if (!textes && ((large && haut) || (o->classe == classePolygone && (large || haut)))) continue;
        const std::string d = Debord(encre, interieur, m, mh);
        if (!d.empty())
          Defaut(std::string(textes ? "le texte de l'objet " : "l'objet ") + o->nom.str() + " de la figure",
                 textes ? TexteDes(part) : std::string(o->nom.str()),
                 d + " (zone de " + std::to_string(z->largeur) + " x " + std::to_string(z->hauteur) + ")");
      }
    }
  }

  // Les cases de réponse de l'énoncé et leurs légendes.
  void VerifierCases(TdonneesCommunes& c) {
    enregistreur_.appels.clear();
    DessinerCases(c, enregistreur_);
    for (int k = 1; k <= 30; ++k) {
      const TcaseReponse& b = c.cases[k];
      if (!b.visible) continue;
      const Tpixels interieur = InterieurTrace(b.gauche, b.haut, b.droite, b.bas);
      VerifierTextesDans(Textes(enregistreur_.appels, true), Plein(b.gauche, b.haut, b.droite, b.bas), interieur,
                         "la case " + std::to_string(k));
    }
  }

  // Une note de la fenêtre d'information peinte à sa taille : chaque texte
  // dans le plus petit rectangle tracé ou rempli qui contient son coin, sinon
  // dans la fenêtre et sa bordure de deux pixels.
  void VerifierNote(int numero, int largeur, int hauteur) {
    enregistreur_.appels.clear();
    DessinerInfo(enregistreur_, numero);
    struct Trect2 {
      Tpixels plein, interieur;
    };
    std::vector<Trect2> rects{{{0, 0, largeur - 1, hauteur - 1}, {2, 2, largeur - 3, hauteur - 3}}};
    for (const TappelCanevas& a : enregistreur_.appels)
      if (a.operation == "Rectangle") {
        const std::vector<int>& v = a.arguments;
        const bool trace = a.crayon.style != psInvisible;
        rects.push_back({Plein(v[0], v[1], v[2], v[3]),
                         trace ? InterieurTrace(v[0], v[1], v[2], v[3]) : Plein(v[0], v[1], v[2], v[3])});
      }
    // Les morceaux d'une même ligne : d'un appel à l'autre, même hauteur.
    std::vector<std::vector<TappelCanevas>> lignes;
    for (const TappelCanevas& a : Textes(enregistreur_.appels, true)) {
      if (lignes.empty() || lignes.back().back().arguments[1] != a.arguments[1]) lignes.emplace_back();
      lignes.back().push_back(a);
    }
    for (const auto& l : lignes) {
      const int x = l.front().arguments[0], y = l.front().arguments[1] + 6;
      const Trect2* dans = &rects.front();
      for (const Trect2& r : rects)
        if (r.plein.Contient(x, y) && r.plein.Aire() <= dans->plein.Aire()) dans = &r;
      const Tpixels encre = EncreDe(l);
      const std::string d = Debord(encre, dans->interieur, marge);
      if (!d.empty())
        Defaut(dans == &rects.front() ? "dans la fenêtre, le texte" : "dans son cadre, le texte", TexteDes(l), d);
    }
  }

  static std::string TexteDes(const std::vector<TappelCanevas>& appels) {
    std::string t;
    for (const TappelCanevas& a : appels) t += a.texte;
    return t;
  }

 private:
  // Un segment d'un réseau de lignes (AjouterReseau) : ses deux bouts sont des
  // nœuds d'un même réseau, nommés base_i_j.
  static bool DuReseau(const Tzone* z, const Tobjet& o) {
    if (o.classe != classeSegment) return false;
    const Tobjet* a = Objet(z, o.indiceA);
    const Tobjet* b = Objet(z, o.indiceB);
    if (!a || !b) return false;
    auto base = [](const std::string& nom) {
      const auto p2 = nom.rfind('_');
      if (p2 == std::string::npos || p2 == 0) return std::string();
      const auto p1 = nom.rfind('_', p2 - 1);
      if (p1 == std::string::npos) return std::string();
      auto chiffres = [&](std::size_t d, std::size_t f) {
        return f > d && std::all_of(nom.begin() + d, nom.begin() + f, [](char c) { return c >= '0' && c <= '9'; });
      };
      return chiffres(p1 + 1, p2) && chiffres(p2 + 1, nom.size()) ? nom.substr(0, p1) : std::string();
    };
    const std::string ba = base(a->nom.str());
    return !ba.empty() && ba == base(b->nom.str());
  }

  // Chaque texte dont le coin est dans « zone » : son encre dans « interieur », avec la marge.
  void VerifierTextesDans(const std::vector<TappelCanevas>& textes, const Tpixels& zone, const Tpixels& interieur,
                          const std::string& quoi) {
    std::vector<TappelCanevas> dedans;
    for (const TappelCanevas& a : textes)
      if (zone.Contient(a.arguments[0], a.arguments[1])) dedans.push_back(a);
    if (dedans.empty()) return;
    const Tpixels encre = EncreDe(dedans);
    if (encre.Vide()) return;
    const std::string d = Debord(encre, interieur, marge);
    if (!d.empty()) Defaut("dans " + quoi + ", le texte", TexteDes(dedans), d);
  }

  void VerifierCadre(Tzone* z, int i) {
    const Tobjet& o = *Objet(z, i);
    const double x = o.x, y = o.y, w = std::max(o.largeur, o.largeurAjustee), h = o.hauteur;
    // L'onglet ou la face qui porte la légende, et le rectangle tracé.
    std::optional<Tpixels> legende;
    double haut = y, bas = y + h;
    switch (o.style) {
      case styleCadrePropriete: legende = Plein(x, y - 1, x + 88, y + 20); haut = y + 8; bas = y + 8 + h; break;
      case styleCadreEnonce: legende = Plein(x, y - 1, x + 71, y + 21); haut = y + 8; bas = y + 8 + h; break;
      case styleCadreAction: legende = Plein(x, y - 1, x + 68, y + 20); haut = y + 8; bas = y + 8 + h; break;
      case styleCadreBouton: legende = InterieurTrace(x, y - 1, x + w, y + h); break;
      case styleCadreSimple:
      case styleCadreNoir:
      case styleCadrePourSExercer:
      case styleCadreRevoirCours:
      case styleCadreAide:
      case styleCadreGris: break;
      default: return;  // liens et soulignements : pas de cadre
    }
    const std::string nom = o.nom.str();
    if (legende) {
      const std::vector<TappelCanevas> textes = Textes(Appels(z, i), true);
      if (!textes.empty()) {
        const std::string d = Debord(EncreDe(textes), *legende, marge);
        if (!d.empty()) Defaut(std::string(o.style == styleCadreBouton ? "la légende du bouton " : "la légende de l'onglet de ") + nom, TexteDes(textes), d);
      }
    }
    if (o.style == styleCadreBouton) return;
    const Tpixels interieur = InterieurTrace(x, haut, x + w, bas);
    for (int j = 1; j <= z->nbObjets; ++j) {
      Tobjet* t = Objet(z, j);
      if (t->genre != genreTexte || !t->visible || !t->afficher || t->indefini) continue;
      if (t->x < x || t->x >= x + w || t->y < y || t->y >= bas) continue;
      const std::vector<TappelCanevas>& appels = Appels(z, j);
      const Tpixels encre = EncreDe(appels);
      if (encre.Vide()) continue;
      const std::string d = Debord(encre, interieur, marge);
      if (!d.empty()) Defaut("dans " + nom + " (style " + std::to_string(o.style) + "), le texte", t->texte, d);
    }
  }

  // Les cellules d'un tableau, entre ses traits tels qu'il les peint : chaque
  // texte dans celle de son coin.
  void VerifierTableau(Tzone* z, int i) {
    const std::vector<TappelCanevas> appels = Appels(z, i);
    std::vector<int> xs, ys;
    for (const TappelCanevas& a : appels) {
      if (a.operation != "LigneVers" || a.crayon.couleur == clBlanc) continue;
      // Les traits de la grille vont d'un bord du tableau à l'autre ; ceux des
      // textes (un tiret) sont courts.
      const std::vector<int>& v = a.arguments;
      if (v[0] == v[2] && std::abs(v[1] - v[3]) >= 10) xs.push_back(v[0]);
      if (v[1] == v[3] && std::abs(v[0] - v[2]) >= 16) ys.push_back(v[1]);
    }
    for (auto* l : {&xs, &ys}) {
      std::sort(l->begin(), l->end());
      l->erase(std::unique(l->begin(), l->end()), l->end());
    }
    const std::vector<TappelCanevas> textes = Textes(appels, true);
    for (std::size_t l = 0; l + 1 < ys.size(); ++l)
      for (std::size_t k = 0; k + 1 < xs.size(); ++k)
        VerifierTextesDans(textes, {xs[k], ys[l], xs[k + 1] - 1, ys[l + 1] - 1},
                           {xs[k] + 1, ys[l] + 1, xs[k + 1] - 1, ys[l + 1] - 1},
                           "la cellule " + std::to_string(l + 1) + "," + std::to_string(k + 1) + " de " +
                               Objet(z, i)->nom.str());
  }

  // Le tableau des effectifs et des angles, et les cases de la légende des secteurs.
  void VerifierDiagramme(Tzone* z, int i) {
    const TobjetDiagramme& d = *Objet(z, i)->diagramme;
    const std::vector<TappelCanevas> textes = Textes(Appels(z, i), true);
    const bool tableau = d.typeDiagramme == diagrammeTableauCirculaire || d.typeDiagramme == diagrammeTableauSemiCirculaire;
    if (tableau && d.total != 0)
      for (int l = 1; l <= 3; ++l)
        for (int k = 0; k <= d.nbCategories + 1; ++k) {
          const double gauche = d.xTableau[k], droite = d.xTableau[k + 1], haut = d.yTableau[l], bas = d.yTableau[l + 1];
          const Tpixels interieur{ArrondiEntier(gauche) + 1, ArrondiEntier(haut) + 1, ArrondiEntier(droite) - 1,
                                  ArrondiEntier(bas) - 1};
          VerifierTextesDans(textes, Plein(gauche, haut, droite, bas), interieur,
                             "la cellule " + std::to_string(l) + "," + std::to_string(k) + " du diagramme");
        }
    if (d.typeDiagramme == diagrammeCirculaire || d.typeDiagramme == diagrammeSemiCirculaire)
      for (int k = 1; k <= d.nbCategories; ++k)
        VerifierTextesDans(textes, Plein(d.xLegende[k], d.yLegende[k], d.xFinLegende[k], d.yFinLegende[k]),
                           InterieurTrace(d.xLegende[k], d.yLegende[k], d.xFinLegende[k], d.yFinLegende[k]),
                           "la case de légende " + std::to_string(k) + " du diagramme");
  }

  Encreur encreur_;
  TcanevasEnregistreur enregistreur_{1200, 1000};
  const Tpixels loin_{-3000, -3000, 4000, 4000};
};

// ---------------------------------------------------------------- le parcours

class CadresPages : public ExerciceDeTest {
 protected:
  Verificateur v;

  void TearDown() override {
    std::string tout;
    for (const std::string& d : v.defauts) tout += "\n  " + d;
    EXPECT_TRUE(v.defauts.empty()) << v.defauts.size() << " défauts :" << tout;
    FermerInfo();
    ExerciceDeTest::TearDown();
  }
  // Les feuilles d'un arbre : les pages que l'élève y ouvre.
  static std::vector<int> Feuilles(const Tarbre& arbre) {
    std::vector<int> r;
    for (int i = 0; i < arbre.NombreNoeuds(); ++i)
      if (!arbre.Noeud(i)->AEnfants()) r.push_back(i);
    return r;
  }
  void Cliquer(Tbouton* b) {
    if (!b->Visible() || !b->Actif()) return;
    SimulerClic(*b, b->Largeur() / 2, b->Hauteur() / 2);
    Tapplication::TraiterMessages();
  }
};

TEST_F(CadresPages, ChaqueFiguranimeAChaqueEtape) {
  OuvrirClasseur(f->PageFiguranime);
  for (int n : Feuilles(*f->ArbreChoixFiguranime)) {
    const int page = 1500 + n;
    if (!PageDeFiguranime(page)) continue;
    c.numeroPageFiguranime = page;
    OuvrirFiguranime();
    Tapplication::TraiterMessages();
    const int etapes = std::max(1, c.nbEtapesFiguranime);
    for (int e = 1; e <= etapes; ++e) {
      v.lieu = "Figuranime " + std::to_string(page) + ", étape " + std::to_string(e);
      v.VerifierZone(c.zoneTexteFiguranime);
      v.VerifierZone(c.zoneFigureFiguranime);
      if (e == etapes)
        EnregistrerCapture(CapturerControle(*f->BoiteFiguranime), "cadres/figuranime_" + std::to_string(page));
      Cliquer(f->BoutonAvancer);
    }
  }
}

TEST_F(CadresPages, ChaquePageDeCours) {
  OuvrirClasseur(f->PageCours);
  for (int n : Feuilles(*f->ArbreChoixCours)) {
    const int page = 1000 + n;
    OuvrirPageCours(page);
    Tapplication::TraiterMessages();
    v.lieu = "page de cours " + std::to_string(page);
    v.VerifierZone(c.zoneTexteCours);
    if (page == 1016 || page == 1145)
      EnregistrerCapture(CapturerControle(*f->PageCours), "cadres/page_cours_" + std::to_string(page));
  }
}

// Des figures d'énoncé qui commencent en partie hors de leur zone, voulues
// ainsi (l'énoncé le dit, ou la figure n'en montre qu'un morceau utile).
struct TfigureVoulue {
  int exercice;
  std::vector<std::string> objets;
  const char* pourquoi;
};
const TfigureVoulue figuresVoulues[] = {
    {271, {"p2"}, "« Le triangle DEF est partiellement visible. »"},
    {290, {"p2"}, "« Le triangle DEF est partiellement visible. »"},
    {330, {"[AC]"}, "« Sa diagonale [AC] est tracée. C et D ne sont pas visibles. »"},
    {482, {"[DG]", "[EH]", "[D1G1]", "[E1H1]"}, "« les bases sont partiellement cachées »"},
    {279, {"C1", "C2"}, "le cercle donné, tiré au hasard, et celui que l'élève déplace, parti du coin"},
    {299, {"C1", "C2"}, "le cercle donné, tiré au hasard, et celui que l'élève déplace, parti du coin"},
    {282, {"C1"}, "le cercle de centre A et de rayon 5 cm : seul son arc près de B sert"},
    {393, {"C1"}, "le cercle de centre A et de rayon 5 cm : seul son arc près de B sert"},
    {426, {"Ce1", "Ce2", "Ce3"}, "les cercles gris de même rayon : seuls leurs arcs qui se coupent servent"},
    {427, {"Ce1", "Ce2", "Ce3"}, "les cercles gris de même rayon : seuls leurs arcs qui se coupent servent"},
    {438, {"Ce1", "Ce2"}, "les cercles gris de même rayon : seuls leurs arcs qui se coupent servent"},
};
std::vector<std::string> ObjetsVoulus(int exercice) {
  for (const TfigureVoulue& v : figuresVoulues)
    if (v.exercice == exercice) return v.objets;
  return {};
}

// La première question, puis la solution demandée par son bouton.
TEST_F(CadresPages, ChaqueExerciceSaPremiereQuestionEtSaSolution) {
  OuvrirClasseur(f->PageExercice);
  for (int n : ExercicesDeLArbre()) {
    Ouvrir(n);
    v.lieu = "exercice " + std::to_string(n) + ", énoncé";
    v.VerifierZone(c.zoneTexteEnonce);
    v.VerifierCases(c);
    v.VerifierZone(c.zoneFigureEnonce);
    v.VerifierFigure(c.zoneFigureEnonce, ObjetsVoulus(n));
    if (!Terminee()) {
      c.solutionProposee = true;
      f->BoutonSolution->Montrer();
      Cliquer(f->BoutonSolution);
    }
    v.lieu = "exercice " + std::to_string(n) + ", solution";
    v.VerifierZone(c.zoneTexteSolution);
    v.VerifierCases(c);
    v.VerifierZone(c.zoneFigureSolution);
    v.VerifierFigure(c.zoneFigureSolution);
    AttendreDelai();
  }
}

// Une image de verdict : à chaque rangée du milieu, de droite à gauche, le fond
// de la page, le trait du cadre arrondi, puis le fond du cadre jusqu'au texte ;
// rend le plus petit nombre de pixels de ce fond.
int EcartTexteBordDroit(const Timage& image) {
  auto somme = [](TCouleur p) {
    const uint32_t v = p.Valeur();
    return int(v & 0xFF) + int((v >> 8) & 0xFF) + int((v >> 16) & 0xFF);
  };
  auto ecart = [](TCouleur a, TCouleur b) {
    const uint32_t u = a.Valeur(), w = b.Valeur();
    int d = 0;
    for (int s = 0; s < 24; s += 8) d += std::abs(int((u >> s) & 0xFF) - int((w >> s) & 0xFF));
    return d;
  };
  int plusPetit = image.Largeur();
  const int milieu = image.Hauteur() / 2;
  for (int y = milieu - 8; y <= milieu + 8; ++y) {
    int x = image.Largeur() - 1;
    const TCouleur dehors = image.Pixel(x, y);
    while (x > 2 && ecart(image.Pixel(x, y), dehors) < 40) --x;
    while (x > 2 && !(somme(image.Pixel(x, y)) > 620 && ecart(image.Pixel(x, y), image.Pixel(x - 1, y)) < 15 &&
                      ecart(image.Pixel(x - 1, y), image.Pixel(x - 2, y)) < 15))
      --x;
    const TCouleur fond = image.Pixel(x, y);
    int n = 0;
    while (x > 0 && ecart(image.Pixel(x, y), fond) < 25) --x, ++n;
    if (x > 0) plusPetit = std::min(plusPetit, n);
  }
  return plusPetit;
}

TEST_F(CadresPages, LesImagesDesVerdicts) {
  const std::pair<const char*, TimageControle*> images[] = {
      {"Exacte", f->ImageExacte},         {"Acceptée", f->ImageAcceptee}, {"Fausse", f->ImageFausse},
      {"Incorrecte", f->ImageIncorrecte}, {"Incorrect", f->ImageCMincorrect}, {"Temps dépassé", f->ImageDepasse},
      {"Solution", f->ImageSolution},
  };
  for (const auto& [nom, image] : images) {
    const int e = EcartTexteBordDroit(image->Image());
    if (e < marge)
      v.defauts.push_back(std::string("image de verdict « ") + nom + " » : " + std::to_string(e) +
                          " px entre le texte et le bord droit du cadre");
  }
}

TEST_F(CadresPages, LeBilanDUneLongueSeanceEtChaqueNote) {
  std::vector<int> numeros{infoAPropos, infoBilan, infoOutils, 2007, 2531, 2846, 2857, 2595, 2715, 2859, 2699};
  for (int i = 0; i < f->ArbreParTheme->NombreNoeuds(); ++i) numeros.push_back(2000 + i);
  for (int i = 0; i < f->ArbreAlphabetique->NombreNoeuds(); ++i) numeros.push_back(2500 + i);
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  OuvrirClasseur(f->PageVocabulaire);
  struct Tseance {
    int abordes, traites, solutions, points, bareme;
  };
  for (const Tseance& s : {Tseance{3, 2, 0, 7, 8}, Tseance{61, 58, 12, 187, 240}, Tseance{412, 405, 130, 1187, 1240}}) {
    c.nbExercicesAbordes = s.abordes;
    c.nbExercicesTraites = s.traites;
    c.nbSolutionsDemandees = s.solutions;
    c.pointsTotal = s.points;
    c.baremeTotal = s.bareme;
    for (int n : numeros) {
      if (const auto g = DestinationIndex(n).genre; g == destinationCours || g == destinationFiguranime) continue;
      if (n != infoBilan && s.points != 7) continue;
      AfficherInfo(n);
      Tapplication::TraiterMessages();
      v.lieu = "note " + std::to_string(n) + (n == infoBilan ? " (" + std::to_string(s.points) + " points)" : "");
      ASSERT_TRUE(InfoObj);
      v.VerifierNote(n, c.largeurInfo, c.hauteurInfo);
    }
  }
  EnregistrerCapture(CapturerControle(*InfoObj), "cadres/bilan");
}

}  // namespace
