// Canevas sur image : les règles de tracé de la boîte à outils d'origine
// refaites au-dessus de QPainter, sans anticrénelage pour les formes.
#include "platform/canevas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

#include "platform/interne.h"

int Tpolice::Taille() const {
  // Comme la boîte à outils : -MulDiv(-hauteur, 72, 96), arrondi au plus proche.
  return int(std::lround(hauteur * 72.0 / 96.0));
}

void Tpolice::DefinirTaille(int points) { hauteur = int(std::lround(points * 96.0 / 72.0)); }

void Tcanevas::DefinirPinceau(TCouleur couleur, int style) {
  pinceau.couleur = couleur;
  pinceau.style = style;
}

void Tcanevas::DefinirCrayon(TCouleur couleur, int largeur, int style) {
  crayon.couleur = couleur;
  crayon.largeur = largeur;
  crayon.style = style;
}

void Tcanevas::DeplacerVers(int x, int y) { position = {x, y}; }

void Tcanevas::RealiserPinceau() {
  if (pinceauConnu_ && pinceauRealise_ == pinceau) return;
  if (pinceauConnu_) fondTransparent = pinceau.style != bsPlein;
  pinceauConnu_ = true;
  pinceauRealise_ = pinceau;
}

void Tcanevas::CopierEtat(const Tcanevas& autre) {
  crayon = autre.crayon;
  pinceau = autre.pinceau;
  police = autre.police;
  fondTransparent = autre.fondTransparent;
  position = autre.position;
  pinceauConnu_ = autre.pinceauConnu_;
  pinceauRealise_ = autre.pinceauRealise_;
}

QFont VersQFont(const Tpolice& p) {
  QString famille = "Liberation Sans";
  bool gras = p.style & fsGras;
  if (p.nom == "Times New Roman") famille = "Liberation Serif";
  else if (p.nom == "Courier New") famille = "Liberation Mono";
  else if (p.nom == "Symbol") famille = "DejaVu Serif";
  else if (p.nom.rfind("Abadi", 0) == 0) {
    famille = "Liberation Sans Narrow";
    gras = true;
  }
  QFont f(famille);
  f.setPixelSize(std::max(1, std::abs(p.hauteur)));
  f.setBold(gras);
  f.setItalic(p.style & fsItalique);
  f.setUnderline(p.style & fsSouligne);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

namespace {

// Au-delà, une coordonnée n'a plus de sens à l'écran : on ne trace pas.
constexpr int limiteCoordonnee = 1 << 24;

bool Raisonnable(std::initializer_list<int> v) {
  for (int x : v)
    if (x > limiteCoordonnee || x < -limiteCoordonnee) return false;
  return true;
}

Qt::BrushStyle StyleQt(int style) {
  switch (style) {
    case bsPlein: return Qt::SolidPattern;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsDiagonaleDescendante: return Qt::FDiagPattern;
    case bsDiagonaleMontante: return Qt::BDiagPattern;
    case bsCroix: return Qt::CrossPattern;
    case bsCroixDiagonale: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

// Un texte déjà mesuré dans une police, et sa mise en page une fois écrit.
struct TtexteMemoire {
  QString qt;
  int largeur = 0;
  bool blanc = false;  // rien que des espaces : rien à tracer sans soulignement
  bool ecrit = false;  // déjà écrit une fois
  std::unique_ptr<QStaticText> statique;
};

// Une police de Qt prête à servir, ses mesures et les textes qu'elle a déjà
// mesurés. La couleur n'en fait pas partie : le crayon du peintre la donne.
struct TpoliceMemoire {
  explicit TpoliceMemoire(const Tpolice& p)
      : nom(p.nom), hauteurDemandee(p.hauteur), style(p.style), police(VersQFont(p)), mesures(police),
        montee(mesures.ascent()), hauteur(mesures.height()), symbol(p.nom == "Symbol"),
        souligne(p.style & fsSouligne) {}

  bool Convient(const Tpolice& p) const { return p.hauteur == hauteurDemandee && p.style == style && p.nom == nom; }

  // Le texte déjà gardé, sinon nul.
  TtexteMemoire* Garde(const std::string& s) {
    auto it = textes.find(s);
    return it == textes.end() ? nullptr : &it->second;
  }

  // Un texte de plus, mesuré.
  TtexteMemoire& Mesurer(const std::string& s) {
    TtexteMemoire& t = textes[s];
    t.qt = symbol ? SymbolVersTexte(s) : VersUnicode(s);
    t.largeur = mesures.horizontalAdvance(t.qt);
    t.blanc = s.find_first_not_of(' ') == std::string::npos;
    return t;
  }

  // La mise en page gardée d'un texte, quand elle dessine exactement comme
  // drawText : pas pour une police soulignée (son trait tombe ailleurs), ni
  // au-delà de 64 pixels (Qt y trace les lettres en chemins, qu'elle ne place
  // pas de même), ni pour un caractère de commande (tabulation, fin de
  // ligne). Elle ne se fait qu'à la deuxième écriture : un texte écrit une
  // seule fois (à l'ouverture d'une page, la plupart) passe par drawText, qui
  // ne la paie pas.
  const QStaticText* Statique(TtexteMemoire& t) const {
    if (souligne || police.pixelSize() > 64) return nullptr;
    if (!t.statique) {
      if (!t.ecrit) {
        t.ecrit = true;
        return nullptr;
      }
      for (QChar c : t.qt)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return nullptr;
      t.statique = std::make_unique<QStaticText>(t.qt);
      t.statique->setTextFormat(Qt::PlainText);
    }
    return t.statique.get();
  }

  std::string nom;
  int hauteurDemandee;
  unsigned style;
  QFont police;
  QFontMetrics mesures;
  int montee, hauteur;
  bool symbol, souligne;
  std::unordered_map<std::string, TtexteMemoire> textes;
};

class TcanevasImage : public Tcanevas {
 public:
  TcanevasImage(Timage image, bool memoire) : image_(std::move(image)), memoire_(memoire) {}
  ~TcanevasImage() override { Fin(); }

  void LigneVers(int x, int y) override {
    Tpoint a = position;
    position = {x, y};
    Trait(a, {x, y});
  }

  void Polyligne(const std::vector<Tpoint>& points) override {
    for (size_t i = 1; i < points.size(); ++i) Trait(points[i - 1], points[i]);
  }

  void Polygone(const std::vector<Tpoint>& points) override {
    RealiserPinceau();
    if (points.size() < 2) return;
    for (const Tpoint& p : points)
      if (!Raisonnable({p.x, p.y})) return;
    QPainter* p = Peintre();
    if (!p) return;
    if (pinceau.style != bsVide) {
      QPolygon poly;
      for (const Tpoint& q : points) poly << QPoint(q.x, q.y);
      PoserCrayon(p, Qt::NoPen);
      p->setBrush(Pinceau());
      p->drawPolygon(poly);
    }
    if (crayon.style != psInvisible) {
      for (size_t i = 1; i < points.size(); ++i) Trait(points[i - 1], points[i]);
      Trait(points.back(), points.front());
    }
  }

  void Rectangle(int x1, int y1, int x2, int y2) override {
    RealiserPinceau();
    Normaliser(x1, y1, x2, y2);
    if (!Raisonnable({x1, y1, x2, y2}) || x2 <= x1 || y2 <= y1) return;
    Remplir(x1, y1, x2, y2);
    if (crayon.style == psInvisible) return;
    if (crayon.largeur <= 1) {
      Trait({x1, y1}, {x2 - 1, y1}, true);
      Trait({x2 - 1, y1}, {x2 - 1, y2 - 1}, true);
      Trait({x2 - 1, y2 - 1}, {x1, y2 - 1}, true);
      Trait({x1, y2 - 1}, {x1, y1}, true);
    } else {
      QPainter* p = Peintre();
      PoserCrayon(p, CrayonLarge());
      p->setBrush(Qt::NoBrush);
      p->drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
    }
  }

  void RemplirRect(int x1, int y1, int x2, int y2) override {
    RealiserPinceau();
    Normaliser(x1, y1, x2, y2);
    if (!Raisonnable({x1, y1, x2, y2})) return;
    Remplir(x1, y1, x2, y2);
  }

  void RectangleArrondi(int x1, int y1, int x2, int y2, int l, int h) override {
    RealiserPinceau();
    Normaliser(x1, y1, x2, y2);
    if (!Raisonnable({x1, y1, x2, y2}) || x2 <= x1 || y2 <= y1) return;
    auto chemin = [&](double d) {
      QPainterPath c;
      c.addRoundedRect(QRectF(x1 + d, y1 + d, x2 - x1 - 2 * d, y2 - y1 - 2 * d), l / 2.0, h / 2.0);
      return c;
    };
    Forme(QRect(x1, y1, x2 - x1, y2 - y1), [&] { return chemin(0); }, [&] { return chemin(0.5); });
  }

  void Ellipse(int x1, int y1, int x2, int y2) override {
    RealiserPinceau();
    Normaliser(x1, y1, x2, y2);
    if (!Raisonnable({x1, y1, x2, y2}) || x2 <= x1 || y2 <= y1) return;
    const Tfait fait = memoire_ ? EllipseParSegments(x1, y1, x2 - x1, y2 - y1) : Tfait{false, false};
    Forme(QRect(x1, y1, x2 - x1, y2 - y1), [&] { return CheminEllipse(x1, y1, x2 - x1, y2 - y1, 0); },
          [&] { return CheminEllipse(x1, y1, x2 - x1, y2 - y1, 0.5); }, fait);
  }

  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    ArcGenre(0, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  void Secteur(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    ArcGenre(1, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  void Corde(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    ArcGenre(2, x1, y1, x2, y2, x3, y3, x4, y4);
  }

  void EcrireTexte(int x, int y, const std::string& texte) override {
    if (texte.empty() || !Raisonnable({x, y})) return;
    QPainter* p = Peintre();
    if (!p) return;
    RealiserPinceau();
    if (memoire_) {
      TpoliceMemoire& f = PoliceMemoire();
      TtexteMemoire& t = Texte(f, texte);
      if (!fondTransparent) p->fillRect(QRect(x, y, t.largeur, f.hauteur), VersQColor(pinceau.couleur));
      position = {x + t.largeur, y};
      if (t.blanc && !f.souligne) return;
      if (policePeintre_ != &f) {
        p->setFont(f.police);
        policePeintre_ = &f;
      }
      const QRgb encre = VersQColor(police.couleur).rgb();
      if (!crayonTexte_ || *crayonTexte_ != encre) {
        p->setPen(QColor(encre));
        crayonTexte_ = encre;
      }
      if (const QStaticText* statique = f.Statique(t)) p->drawStaticText(QPoint(x, y), *statique);
      else p->drawText(QPoint(x, y + f.montee), t.qt);
      return;
    }
    const QString t = TexteQt(texte);
    const QFont& f = Police();
    QFontMetrics m(f);
    if (!fondTransparent) {
      p->fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), VersQColor(pinceau.couleur));
    }
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setFont(f);
    p->setPen(VersQColor(police.couleur));
    p->drawText(QPoint(x, y + m.ascent()), t);
    position = {x + m.horizontalAdvance(t), y};
  }

  int LargeurTexte(const std::string& texte) override {
    if (memoire_) return Texte(PoliceMemoire(), texte).largeur;
    return QFontMetrics(Police()).horizontalAdvance(TexteQt(texte));
  }

  int HauteurTexte(const std::string&) override {
    if (memoire_) return PoliceMemoire().hauteur;
    return QFontMetrics(Police()).height();
  }

  void DessinerImage(int x, int y, const Timage& image) override {
    if (image.Vide() || !Raisonnable({x, y})) return;
    if (QPainter* p = Peintre()) p->drawImage(QPoint(x, y), image.donnees->Image());
  }

  void EtirerImage(const Trect& r, const Timage& image) override {
    if (image.Vide() || !Raisonnable({r.gauche, r.haut, r.droite, r.bas})) return;
    if (QPainter* p = Peintre())
      p->drawImage(QRect(r.gauche, r.haut, r.Largeur(), r.Hauteur()), image.donnees->Image());
  }

  TCouleur Pixel(int x, int y) override {
    Fin();
    return image_.Pixel(x, y);
  }

  void DefinirPixel(int x, int y, TCouleur c) override {
    Fin();
    image_.DefinirPixel(x, y, c);
  }

  void Decouper(const Trect* r) override {
    decoupe_ = r != nullptr;
    if (r) rectDecoupe_ = QRect(r->gauche, r->haut, r->Largeur(), r->Hauteur());
    if (peintre_) AppliquerDecoupe();
  }

  void Terminer() override { Fin(); }

  // Termine le peintre (avant que l'image soit lue ou montrée ailleurs).
  void Fin() {
    if (peintre_) {
      peintre_->end();
      peintre_.reset();
    }
    policePeintre_ = nullptr;
    crayonTexte_.reset();
  }

 private:
  QPainter* Peintre() {
    if (image_.Vide()) return nullptr;
    if (!peintre_) {
      peintre_ = std::make_unique<QPainter>(&image_.donnees->Image());
      peintre_->setRenderHint(QPainter::Antialiasing, false);
      peintre_->setBackgroundMode(Qt::TransparentMode);
      AppliquerDecoupe();
      policePeintre_ = nullptr;
      crayonTexte_.reset();
    }
    return peintre_.get();
  }

  // Tout crayon autre que celui du texte : le prochain texte reprend le sien.
  void PoserCrayon(QPainter* p, const QPen& crayon) {
    p->setPen(crayon);
    crayonTexte_.reset();
  }

  // Un texte dans une police prête : gardé, ou mesuré puis gardé. Au-delà de
  // textesMax textes gardés, toutes les polices les oublient : une page en
  // écrit bien moins, et des pages sans fin ne remplissent pas la mémoire.
  TtexteMemoire& Texte(TpoliceMemoire& f, const std::string& s) {
    if (TtexteMemoire* t = f.Garde(s)) return *t;
    if (++textesGardes_ > textesMax) {
      for (auto& p : polices_) p->textes.clear();
      textesGardes_ = 1;
    }
    return f.Mesurer(s);
  }

  // La police de Qt de la police en cours, prise parmi celles déjà prêtes.
  TpoliceMemoire& PoliceMemoire() {
    if (policeCourante_ && policeCourante_->Convient(police)) return *policeCourante_;
    for (auto& f : polices_)
      if (f->Convient(police)) return *(policeCourante_ = f.get());
    if (polices_.size() >= policesMax) {
      polices_.clear();
      policePeintre_ = nullptr;
      textesGardes_ = 0;
    }
    polices_.push_back(std::make_unique<TpoliceMemoire>(police));
    return *(policeCourante_ = polices_.back().get());
  }

  void AppliquerDecoupe() {
    if (decoupe_) peintre_->setClipRect(rectDecoupe_);
    else peintre_->setClipping(false);
  }

  QBrush Pinceau() const {
    return QBrush(VersQColor(pinceau.couleur), StyleQt(pinceau.style));
  }

  QPen CrayonLarge() const {
    QPen p(VersQColor(crayon.couleur));
    p.setWidth(std::max(1, crayon.largeur));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
  }

  QPen CrayonFin() const {
    QPen p(VersQColor(crayon.couleur));
    p.setWidth(0);
    p.setCosmetic(true);
    if (crayon.largeur <= 1) {
      if (crayon.style == psTirets) p.setDashPattern({18, 6});
      else if (crayon.style == psPointilles) p.setDashPattern({3, 3});
    }
    return p;
  }

  const QFont& Police() {
    if (!policeQt_ || !(policeMemoire_ == police)) {
      policeMemoire_ = police;
      policeQt_ = VersQFont(police);
    }
    return *policeQt_;
  }

  QString TexteQt(const std::string& texte) const {
    return police.nom == "Symbol" ? SymbolVersTexte(texte) : VersUnicode(texte);
  }

  static void Normaliser(int& x1, int& y1, int& x2, int& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
  }

  void Remplir(int x1, int y1, int x2, int y2) {
    if (pinceau.style == bsVide || x2 <= x1 || y2 <= y1) return;
    QPainter* p = Peintre();
    if (!p) return;
    p->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Pinceau());
  }

  // Un contour d'un pixel reste dans la boîte de sa forme : le peintre y est
  // limité le temps de la forme. Le canevas de référence garde et reprend tout
  // l'état du peintre ; l'autre ne reprend que la découpe, seule à changer
  // (crayon et pinceau sont posés avant chaque usage).
  void LimiterALaBoite(QPainter* p, const QRect& boite, bool fin) {
    if (!memoire_) p->save();
    if (fin) p->setClipRect(boite, decoupe_ ? Qt::IntersectClip : Qt::ReplaceClip);
  }
  void SortirDeLaBoite(QPainter* p, bool fin) {
    if (!memoire_) p->restore();
    else if (fin) AppliquerDecoupe();
  }

  // Forme pleine (chemin de remplissage) et contour (chemin du contour, sur
  // les centres des pixels de bord) : tout reste dans [x1, x2[ x [y1, y2[.
  // Chaque chemin n'est bâti que s'il sert ; 'fait' dit ce qui est déjà tracé.
  struct Tfait {
    bool plein, contour;
  };
  template <class Plein, class Contour>
  void Forme(const QRect& boite, Plein remplissage, Contour contour, Tfait fait = {false, false}) {
    fait.plein |= pinceau.style == bsVide;
    fait.contour |= crayon.style == psInvisible;
    if (fait.plein && fait.contour) return;
    QPainter* p = Peintre();
    if (!p) return;
    const bool fin = crayon.largeur <= 1;
    LimiterALaBoite(p, boite, fin);
    if (!fait.plein) {
      PoserCrayon(p, Qt::NoPen);
      p->setBrush(Pinceau());
      p->drawPath(remplissage());
    }
    if (!fait.contour) {
      p->setBrush(Qt::NoBrush);
      PoserCrayon(p, fin ? CrayonFin() : CrayonLarge());
      p->drawPath(contour());
    }
    SortirDeLaBoite(p, fin);
  }

  static QPainterPath CheminEllipse(int x, int y, int l, int h, double d) {
    QPainterPath c;
    c.addEllipse(QRectF(x + d, y + d, l - 2 * d, h - 2 * d));
    return c;
  }

  // Une ellipse ne dépend, au pixel près, que de sa taille, du crayon et du
  // pinceau : Qt la trace une fois dans une petite image, on en garde les
  // segments de pixels allumés, puis on les recopie à chaque place. Sinon Qt
  // trace, comme avant : hachures que Qt ne recommence pas tous les 8 pixels,
  // crayon de largeur paire (ses bords tombent sur des centres de pixels :
  // l'arrondi dépend de la place), très grandes formes.
  struct Tsegment {
    int y, x, n;
  };
  struct TformeSegments {
    std::vector<Tsegment> plein, contour;
  };
  using Tmotif = std::array<std::uint8_t, 8>;

  // La limite du dessin : l'image, et la découpe s'il y en a une.
  QRect Limite() {
    const QRect img = image_.donnees->Image().rect();
    return decoupe_ ? rectDecoupe_.intersected(img) : img;
  }

  // Recopie des segments relevés, leur coin (0, 0) en (x0, y0), dans la
  // limite ; avec un motif de hachures, seuls ses pixels allumés.
  void Recopier(const std::vector<Tsegment>& segments, int x0, int y0, TCouleur c, const Tmotif* m,
                const QRect& limite) {
    QImage& img = ImageDirecte();
    uchar* const pixels = img.bits();
    const qsizetype pasLigne = img.bytesPerLine();
    const QRgb couleur = VersQColor(c).rgb();
    for (const Tsegment& s : segments) {
      const int y = y0 + s.y;
      if (y < limite.top() || y > limite.bottom()) continue;
      const int debut = std::max(x0 + s.x, limite.left());
      const int fin = std::min(x0 + s.x + s.n, limite.right() + 1);
      if (debut >= fin) continue;
      QRgb* ligne = reinterpret_cast<QRgb*>(pixels + y * pasLigne);
      const std::uint8_t bits = m ? (*m)[y & 7] : 0xFF;
      if (bits == 0xFF) {
        std::fill(ligne + debut, ligne + fin, couleur);
        continue;
      }
      // Chaque bit allumé du rang revient tous les 8 pixels.
      for (int b = 0; b < 8; ++b)
        if (bits >> b & 1)
          for (int i = debut + ((b - debut) & 7); i < fin; i += 8) ligne[i] = couleur;
    }
  }

  // Les formes déjà vues : une forme vue pour la première fois passe par Qt
  // (une forme qu'on tire change à chaque pas et ne reviendrait jamais) ; à
  // la deuxième, Qt la trace dans une petite image et ses segments sont gardés.
  template <class Relever>
  const TformeSegments* FormeGardee(std::uint64_t cle, Relever relever) {
    auto it = formes_.find(cle);
    if (it == formes_.end()) {
      if (formes_.size() >= formesMax) formes_.clear();
      formes_.emplace(cle, std::nullopt);
      return nullptr;
    }
    if (!it->second) it->second = relever();
    return &*it->second;
  }

  Tfait EllipseParSegments(int x1, int y1, int l, int h) {
    const bool plein = pinceau.style != bsVide, contour = crayon.style != psInvisible;
    const bool fin = crayon.largeur <= 1;
    const int largeur = fin ? 1 : crayon.largeur;
    const Tmotif* motif = nullptr;
    if (plein && pinceau.style != bsPlein && !(motif = Motif(pinceau.style))) return {};
    if (l > 1024 || h > 1024 || largeur > 31 || image_.Vide()) return {};
    // Un crayon large déborde de la boîte.
    const int marge = fin ? 0 : largeur + 2;
    // Qt coupe le contour fin au bord de l'image et de la découpe, et les
    // pixels près de ce bord (et le motif des tirets) peuvent alors changer :
    // près d'un bord, c'est lui qui le trace. Le contour attend aussi le
    // remplissage, qu'il recouvre.
    const QRect limite = Limite();
    const int garde = marge + 4;
    const bool contourPossible =
        largeur % 2 == 1 && limite.contains(QRect(x1 - garde, y1 - garde, l + 2 * garde, h + 2 * garde));
    const Tfait fait{true, !contour || contourPossible};
    if (!plein && !(contour && contourPossible)) return {};
    // Le motif du crayon fin fait partie du contour ; le crayon large trace plein.
    const int motifCrayon = fin && (crayon.style == psTirets || crayon.style == psPointilles) ? crayon.style : 0;
    const std::uint64_t cle = std::uint64_t(l) | std::uint64_t(h) << 12 | std::uint64_t(largeur) << 24 |
                              std::uint64_t(motifCrayon) << 30;
    const TformeSegments* f = FormeGardee(cle, [&] { return TracerSegments(l, h, marge); });
    if (!f) return {};
    if (plein) Recopier(f->plein, x1 - marge, y1 - marge, pinceau.couleur, motif, limite);
    if (contour && fait.contour) Recopier(f->contour, x1 - marge, y1 - marge, crayon.couleur, nullptr, limite);
    return fait;
  }

  // Un trait large (crayon rond de plus d'un pixel) ne dépend, au pixel près,
  // que de son vecteur et de sa largeur, et Qt le coupe au bord sans rien
  // changer dedans : ses segments se gardent comme ceux des ellipses. Faux si
  // Qt doit le tracer (première venue, trait trop loin, ou dont la boîte est
  // trop grande pour être relevée vite).
  bool TraitLargeParSegments(Tpoint a, Tpoint b) {
    if (!memoire_ || image_.Vide()) return false;
    const int largeur = crayon.largeur;
    const long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
    const long long marges = 2LL * (largeur + 2) + 1;
    if (largeur > 31 || std::llabs(dx) > 1024 || std::llabs(dy) > 1024 ||
        (std::llabs(dx) + marges) * (std::llabs(dy) + marges) > (1 << 17))
      return false;
    const QRect limite = Limite();
    const QRect proche = limite.adjusted(-2048, -2048, 2048, 2048);
    if (!proche.contains(a.x, a.y) || !proche.contains(b.x, b.y)) return false;
    const std::uint64_t cle = std::uint64_t(dx + 1024) | std::uint64_t(dy + 1024) << 11 |
                              std::uint64_t(largeur) << 22 | std::uint64_t(1) << 40;
    const int marge = largeur + 2;
    const int gauche = int(std::min(0LL, dx)) - marge, haut = int(std::min(0LL, dy)) - marge;
    const TformeSegments* f = FormeGardee(cle, [&] {
      TformeSegments r;
      r.contour = Relever(int(std::llabs(dx)) + 2 * marge + 1, int(std::llabs(dy)) + 2 * marge + 1, [&](QPainter& p) {
        QPen noir = CrayonLarge();
        noir.setColor(Qt::black);
        p.setPen(noir);
        p.drawLine(QPoint(-gauche, -haut), QPoint(-gauche + int(dx), -haut + int(dy)));
      });
      return r;
    });
    if (!f) return false;
    Recopier(f->contour, a.x + gauche, a.y + haut, crayon.couleur, nullptr, limite);
    return true;
  }

  // Le motif de hachures de Qt, relevé une fois sur l'image : une ligne de
  // 8 bits par rang de pixels, recommencé tous les 8 pixels depuis l'origine
  // de l'image. Nul si Qt ne le recommence pas ainsi.
  const Tmotif* Motif(int style) {
    if (style < 0 || style >= int(motifs_.size())) return nullptr;
    auto& m = motifs_[style];
    if (!m.first) {
      m.first = true;
      QImage img(16, 16, QImage::Format_RGB32);
      img.fill(Qt::white);
      {
        QPainter p(&img);
        p.setBackgroundMode(Qt::TransparentMode);
        p.fillRect(img.rect(), QBrush(Qt::black, StyleQt(style)));
      }
      Tmotif r{};
      bool periodique = true;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const bool allume = img.pixel(x, y) != qRgb(255, 255, 255);
          if (x < 8 && y < 8) r[y] |= std::uint8_t(allume) << x;
          else periodique &= allume == bool(r[y & 7] >> (x & 7) & 1);
        }
      if (periodique) m.second = r;
    }
    return m.second ? &*m.second : nullptr;
  }

  // Les segments de pixels que Qt allume dans une image blanche l x h, sans
  // anticrénelage, en traçant en noir.
  template <class Tracer>
  static std::vector<Tsegment> Relever(int l, int h, Tracer tracer) {
    QImage img(l, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setBackgroundMode(Qt::TransparentMode);
      tracer(p);
    }
    std::vector<Tsegment> segments;
    for (int y = 0; y < img.height(); ++y) {
      const QRgb* ligne = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width();) {
        if (ligne[x] == qRgb(255, 255, 255)) {
          ++x;
          continue;
        }
        const int debut = x;
        while (x < img.width() && ligne[x] != qRgb(255, 255, 255)) ++x;
        segments.push_back({y, debut, x - debut});
      }
    }
    return segments;
  }

  // Les segments d'une ellipse l x h tracée par Qt, coin à (marge, marge),
  // avec les mêmes chemins, crayon et découpe que Forme.
  TformeSegments TracerSegments(int l, int h, int marge) {
    TformeSegments r;
    r.plein = Relever(l + 2 * marge, h + 2 * marge, [&](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawPath(CheminEllipse(marge, marge, l, h, 0));
    });
    const bool fin = crayon.largeur <= 1;
    r.contour = Relever(l + 2 * marge, h + 2 * marge, [&](QPainter& p) {
      if (fin) p.setClipRect(QRect(marge, marge, l, h));
      QPen noir = fin ? CrayonFin() : CrayonLarge();
      noir.setColor(Qt::black);
      p.setPen(noir);
      p.setBrush(Qt::NoBrush);
      p.drawPath(CheminEllipse(marge, marge, l, h, 0.5));
    });
    return r;
  }

  // L'image pour y écrire des pixels : le peintre reste ouvert si l'image
  // n'est qu'à lui (la détacher sous lui le ferait peindre ailleurs).
  QImage& ImageDirecte() {
    QImage& img = image_.donnees->Image();
    if (!memoire_ || !img.isDetached()) Fin();
    return img;
  }

  // genre 0 arc, 1 secteur, 2 corde.
  void ArcGenre(int genre, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    RealiserPinceau();
    Normaliser(x1, y1, x2, y2);
    if (!Raisonnable({x1, y1, x2, y2, x3, y3, x4, y4}) || x2 <= x1 || y2 <= y1) return;
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    // Angles paramétriques des rayons passant par les points radiaux.
    auto angle = [&](int x, int y) {
      return std::atan2(-(y - cy) / ry, (x - cx) / rx) * 180.0 / M_PI;
    };
    const double a1 = angle(x3, y3);
    double etendue = angle(x4, y4) - a1;
    while (etendue <= 0) etendue += 360.0;  // rayons confondus : tout le tour
    if (etendue > 360.0) etendue = 360.0;
    auto chemin = [&](double dx, double dy, double dl, double dh, bool ferme) {
      QRectF r(x1 + dx, y1 + dy, x2 - x1 - dl, y2 - y1 - dh);
      QPainterPath c;
      if (genre == 1) {
        c.moveTo(r.center());
        c.arcTo(r, a1, etendue);
        c.closeSubpath();
      } else {
        c.arcMoveTo(r, a1);
        c.arcTo(r, a1, etendue);
        if (genre == 2 || ferme) c.closeSubpath();
      }
      return c;
    };
    const QRect boite(x1, y1, x2 - x1, y2 - y1);
    if (genre == 0) {
      // L'arc ne remplit rien.
      QPainter* p = Peintre();
      if (!p || crayon.style == psInvisible) return;
      const bool fin = crayon.largeur <= 1;
      LimiterALaBoite(p, boite, fin);
      p->setBrush(Qt::NoBrush);
      PoserCrayon(p, fin ? CrayonFin() : CrayonLarge());
      p->drawPath(chemin(0.5, 0.5, 1, 1, false));
      SortirDeLaBoite(p, fin);
      return;
    }
    Forme(boite, [&] { return chemin(0, 0, 0, 0, true); }, [&] { return chemin(0.5, 0.5, 1, 1, true); });
  }

  // Trait d'un pixel à la manière de la boîte à outils : le dernier pixel n'est
  // pas allumé (sauf pour les côtés des rectangles, d'où 'dernierInclus').
  void Trait(Tpoint a, Tpoint b, bool dernierInclus = false) {
    if (crayon.style == psInvisible) return;
    if (!Raisonnable({a.x, a.y, b.x, b.y})) return;
    QPainter* p = Peintre();
    if (!p) return;
    if (crayon.largeur > 1) {
      if (TraitLargeParSegments(a, b)) return;
      PoserCrayon(p, CrayonLarge());
      p->drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
      return;
    }
    // Bresenham, motif de tirets ou de points recommencé à chaque trait.
    int motifPlein = 0, motifVide = 0;
    if (crayon.style == psTirets) motifPlein = 18, motifVide = 6;
    else if (crayon.style == psPointilles) motifPlein = 3, motifVide = 3;
    const QRgb couleur = VersQColor(crayon.couleur).rgb();
    QImage& img = image_.donnees->Image();
    const QRect limite = decoupe_ ? rectDecoupe_.intersected(img.rect()) : img.rect();
    const int gauche = limite.left(), droite = limite.right(), haut = limite.top(), bas = limite.bottom();
    // Rien à faire si le trait est tout entier hors de l'image.
    if (std::max(a.x, b.x) < limite.left() || std::min(a.x, b.x) > limite.right() ||
        std::max(a.y, b.y) < limite.top() || std::min(a.y, b.y) > limite.bottom())
      return;
    // On écrit les pixels directement.
    ImageDirecte();
    uchar* const pixels = img.bits();
    const qsizetype pasLigne = img.bytesPerLine();
    // Au pas i, l'axe principal a avancé de i ; l'autre du nombre de pas que
    // l'erreur de Bresenham y a faits : (2 d2 i + d1) div (2 d1), d1 >= d2 les
    // deux écarts. Le trait ne parcourt que les pas dont le pixel est dans la
    // limite, et reprend l'état exact du premier : mêmes pixels, même motif.
    const long long dx = std::llabs((long long)b.x - a.x), dy = std::llabs((long long)b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    const bool enX = dx >= dy;
    const long long d1 = enX ? dx : dy, d2 = enX ? dy : dx;
    auto secondaires = [&](long long i) { return d1 == 0 ? 0 : (2 * d2 * i + d1) / (2 * d1); };
    auto X = [&](long long i) { return a.x + sx * (enX ? i : secondaires(i)); };
    auto Y = [&](long long i) { return a.y + sy * (enX ? secondaires(i) : i); };
    const long long pas = d1 + (dernierInclus ? 1 : 0);
    // Chaque coordonnée va dans un seul sens : les pas dedans forment un intervalle.
    auto premier = [&](auto vrai) {  // premier pas où 'vrai' le devient (pas s'il ne l'est jamais)
      long long bas = 0, haut = pas;
      while (bas < haut) {
        const long long m = bas + (haut - bas) / 2;
        if (vrai(m)) haut = m;
        else bas = m + 1;
      }
      return bas;
    };
    auto entre = [&](auto c, int s, int min, int max) {
      return premier([&](long long i) { return s > 0 ? c(i) >= min : c(i) <= max; });
    };
    auto sortie = [&](auto c, int s, int min, int max) {
      return premier([&](long long i) { return s > 0 ? c(i) > max : c(i) < min; });
    };
    // Les deux bouts dans la limite : tous les pas y sont.
    const bool dedans = limite.contains(a.x, a.y) && limite.contains(b.x, b.y);
    const long long debut = dedans ? 0
                                   : std::max(entre(X, sx, limite.left(), limite.right()),
                                              entre(Y, sy, limite.top(), limite.bottom()));
    const long long fin = dedans ? pas
                                 : std::min(sortie(X, sx, limite.left(), limite.right()),
                                            sortie(Y, sy, limite.top(), limite.bottom()));
    int x = int(X(debut)), y = int(Y(debut));
    long long err = dx * (1 + std::llabs((long long)y - a.y)) - dy * (1 + std::llabs((long long)x - a.x));
    // Le motif : 'phase' est le rang du pas dans sa période (n mod période).
    // Un trait tout entier dans la limite ne vérifie pas chaque pixel.
    const int periode = motifPlein + motifVide;
    int phase = periode > 0 ? int(debut % periode) : 0;
    auto parcourir = [&](auto verifier) {
      for (long long n = debut; n < fin; ++n) {
        const bool allume = periode == 0 || phase < motifPlein;
        if (periode > 0 && ++phase == periode) phase = 0;
        if (allume && (!verifier || (x >= gauche && x <= droite && y >= haut && y <= bas)))
          reinterpret_cast<QRgb*>(pixels + y * pasLigne)[x] = couleur;
        long long e2 = 2 * err;
        if (e2 >= -dy) {
          err -= dy;
          x += sx;
        }
        if (e2 <= dx) {
          err += dx;
          y += sy;
        }
      }
    };
    // Plein, horizontal ou vertical : des pixels d'un seul tenant, tous dans la
    // limite (le canevas de référence les parcourt un à un).
    if (memoire_ && periode == 0 && (dx == 0 || dy == 0)) {
      if (debut >= fin) return;
      const int xa = int(X(debut)), xb = int(X(fin - 1)), ya = int(Y(debut)), yb = int(Y(fin - 1));
      auto ligne = [&](int y) { return reinterpret_cast<QRgb*>(pixels + y * pasLigne); };
      if (dy == 0) std::fill(ligne(ya) + std::min(xa, xb), ligne(ya) + std::max(xa, xb) + 1, couleur);
      else
        for (int y = std::min(ya, yb); y <= std::max(ya, yb); ++y) ligne(y)[xa] = couleur;
      return;
    }
    if (dedans) parcourir(std::false_type{});
    else parcourir(std::true_type{});
  }

  Timage image_;
  const bool memoire_;
  std::unique_ptr<QPainter> peintre_;
  bool decoupe_ = false;
  QRect rectDecoupe_;
  Tpolice policeMemoire_;
  std::optional<QFont> policeQt_;
  // Canevas à mémoire : ses polices prêtes, celle en cours, et ce que le
  // peintre ouvert a déjà reçu (police, crayon du texte).
  static constexpr std::size_t policesMax = 48;
  static constexpr std::size_t textesMax = 2048;
  std::size_t textesGardes_ = 0;
  std::vector<std::unique_ptr<TpoliceMemoire>> polices_;
  TpoliceMemoire* policeCourante_ = nullptr;
  const TpoliceMemoire* policePeintre_ = nullptr;
  std::optional<QRgb> crayonTexte_;
  static constexpr std::size_t formesMax = 256;
  std::unordered_map<std::uint64_t, std::optional<TformeSegments>> formes_;
  std::array<std::pair<bool, std::optional<Tmotif>>, 8> motifs_{};
};

}  // namespace

std::unique_ptr<Tcanevas> CreerCanevasImage(Timage image) {
  return std::make_unique<TcanevasImage>(std::move(image), true);
}

std::unique_ptr<Tcanevas> CreerCanevasImageReference(Timage image) {
  return std::make_unique<TcanevasImage>(std::move(image), false);
}

// ---- Canevas enregistreur ----

TcanevasEnregistreur::TcanevasEnregistreur(int largeur, int hauteur)
    : image(Timage::Creer(largeur, hauteur, clBlanc)), cible_(CreerCanevasImage(image)) {}

std::vector<TappelCanevas> TcanevasEnregistreur::Appels(const std::string& operation) const {
  std::vector<TappelCanevas> r;
  for (const auto& a : appels)
    if (a.operation == operation) r.push_back(a);
  return r;
}


// Chaque appel passe au canevas d'image avec l'état complet (pinceau déjà pris
// en compte compris), puis l'état revient (position, mode de fond) et l'appel
// est noté avec l'état qui était en vigueur pour lui.
void TcanevasEnregistreur::Noter(const char* operation, std::vector<int> arguments, const std::string& texte) {
  appels.push_back({operation, std::move(arguments), texte, crayon, pinceau, police, fondTransparent});
}

template <class F>
void TcanevasEnregistreur::Faire(const char* operation, std::vector<int> arguments, F f, const std::string& texte) {
  cible_->CopierEtat(*this);
  f(*cible_);
  CopierEtat(*cible_);
  if (operation) Noter(operation, std::move(arguments), texte);
}

void TcanevasEnregistreur::DeplacerVers(int x, int y) {
  Faire("DeplacerVers", {x, y}, [&](Tcanevas& c) { c.DeplacerVers(x, y); });
}
void TcanevasEnregistreur::LigneVers(int x, int y) {
  Faire("LigneVers", {position.x, position.y, x, y}, [&](Tcanevas& c) { c.LigneVers(x, y); });
}
static std::vector<int> Coordonnees(const std::vector<Tpoint>& points) {
  std::vector<int> a;
  for (auto p : points) a.insert(a.end(), {p.x, p.y});
  return a;
}
void TcanevasEnregistreur::Polyligne(const std::vector<Tpoint>& points) {
  Faire("Polyligne", Coordonnees(points), [&](Tcanevas& c) { c.Polyligne(points); });
}
void TcanevasEnregistreur::Polygone(const std::vector<Tpoint>& points) {
  Faire("Polygone", Coordonnees(points), [&](Tcanevas& c) { c.Polygone(points); });
}
void TcanevasEnregistreur::Rectangle(int x1, int y1, int x2, int y2) {
  Faire("Rectangle", {x1, y1, x2, y2}, [&](Tcanevas& c) { c.Rectangle(x1, y1, x2, y2); });
}
void TcanevasEnregistreur::RemplirRect(int x1, int y1, int x2, int y2) {
  Faire("RemplirRect", {x1, y1, x2, y2}, [&](Tcanevas& c) { c.RemplirRect(x1, y1, x2, y2); });
}
void TcanevasEnregistreur::RectangleArrondi(int x1, int y1, int x2, int y2, int l, int h) {
  Faire("RectangleArrondi", {x1, y1, x2, y2, l, h}, [&](Tcanevas& c) { c.RectangleArrondi(x1, y1, x2, y2, l, h); });
}
void TcanevasEnregistreur::Ellipse(int x1, int y1, int x2, int y2) {
  Faire("Ellipse", {x1, y1, x2, y2}, [&](Tcanevas& c) { c.Ellipse(x1, y1, x2, y2); });
}
void TcanevasEnregistreur::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Faire("Arc", {x1, y1, x2, y2, x3, y3, x4, y4}, [&](Tcanevas& c) { c.Arc(x1, y1, x2, y2, x3, y3, x4, y4); });
}
void TcanevasEnregistreur::Secteur(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Faire("Secteur", {x1, y1, x2, y2, x3, y3, x4, y4},
        [&](Tcanevas& c) { c.Secteur(x1, y1, x2, y2, x3, y3, x4, y4); });
}
void TcanevasEnregistreur::Corde(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Faire("Corde", {x1, y1, x2, y2, x3, y3, x4, y4}, [&](Tcanevas& c) { c.Corde(x1, y1, x2, y2, x3, y3, x4, y4); });
}
void TcanevasEnregistreur::EcrireTexte(int x, int y, const std::string& texte) {
  Faire("EcrireTexte", {x, y}, [&](Tcanevas& c) { c.EcrireTexte(x, y, texte); }, texte);
}
int TcanevasEnregistreur::LargeurTexte(const std::string& texte) {
  int r = 0;
  Faire(nullptr, {}, [&](Tcanevas& c) { r = c.LargeurTexte(texte); });
  return r;
}
int TcanevasEnregistreur::HauteurTexte(const std::string& texte) {
  int r = 0;
  Faire(nullptr, {}, [&](Tcanevas& c) { r = c.HauteurTexte(texte); });
  return r;
}
void TcanevasEnregistreur::DessinerImage(int x, int y, const Timage& img) {
  Faire("DessinerImage", {x, y, img.Largeur(), img.Hauteur()}, [&](Tcanevas& c) { c.DessinerImage(x, y, img); });
}
void TcanevasEnregistreur::EtirerImage(const Trect& r, const Timage& img) {
  Faire("EtirerImage", {r.gauche, r.haut, r.droite, r.bas}, [&](Tcanevas& c) { c.EtirerImage(r, img); });
}
TCouleur TcanevasEnregistreur::Pixel(int x, int y) { return cible_->Pixel(x, y); }
void TcanevasEnregistreur::DefinirPixel(int x, int y, TCouleur couleur) {
  Faire("DefinirPixel", {x, y, int(couleur.Valeur())}, [&](Tcanevas& c) { c.DefinirPixel(x, y, couleur); });
}
void TcanevasEnregistreur::Decouper(const Trect* r) {
  std::vector<int> a;
  if (r) a = {r->gauche, r->haut, r->droite, r->bas};
  Faire("Decouper", a, [&](Tcanevas& c) { c.Decouper(r); });
}
