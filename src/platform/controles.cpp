// Contrôles de la fenêtre au-dessus des widgets de Qt, à géométrie explicite ;
// l'arbre et les boutons ont leurs fichiers (arbre.cpp, boutons.cpp).
#include "platform/controles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "platform/services.h"
#include "platform/widgets.h"

// ---------------------------------------------------------------- touches, souris, curseurs

int CodeTouche(int k) {
  // The main Return key and the keypad Enter share toucheEntree, so the way back through CleQt
  // always gives Key_Return.
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return toucheEntree;
    case Qt::Key_Escape: return toucheEchap;
    case Qt::Key_Tab: return toucheTab;
    case Qt::Key_Backspace: return toucheRetour;
    case Qt::Key_Left: return toucheGauche;
    case Qt::Key_Up: return toucheHaut;
    case Qt::Key_Right: return toucheDroite;
    case Qt::Key_Down: return toucheBas;
    case Qt::Key_PageUp: return touchePageHaut;
    case Qt::Key_PageDown: return touchePageBas;
    case Qt::Key_Home: return toucheDebut;
    case Qt::Key_End: return toucheFin;
    case Qt::Key_Delete: return toucheSuppr;
    case Qt::Key_Space: return toucheEspace;
    default: break;
  }
  // Qt numbers its letter and digit keys in sequence, which lets a plain offset do the work: Key_C
  // is Key_A + 2, hence 'A' + 2 = 'C'. The result is a capital whether or not Shift is held; Shift
  // travels apart, in the bits of EtatTouches.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  return 0xFF;  // autre touche : jamais nulle, donc jamais effacée par erreur
}

// The reverse of CodeTouche for the keys it names. The keys that CodeTouche folds into 0xFF cannot
// be recovered: a code that is neither listed, a letter nor a digit gives Key_unknown.
int CleQt(int touche) {
  switch (touche) {
    case toucheEntree: return Qt::Key_Return;
    case toucheEchap: return Qt::Key_Escape;
    case toucheTab: return Qt::Key_Tab;
    case toucheRetour: return Qt::Key_Backspace;
    case toucheGauche: return Qt::Key_Left;
    case toucheHaut: return Qt::Key_Up;
    case toucheDroite: return Qt::Key_Right;
    case toucheBas: return Qt::Key_Down;
    case touchePageHaut: return Qt::Key_PageUp;
    case touchePageBas: return Qt::Key_PageDown;
    case toucheDebut: return Qt::Key_Home;
    case toucheFin: return Qt::Key_End;
    case toucheSuppr: return Qt::Key_Delete;
    case toucheEspace: return Qt::Key_Space;
    default: break;
  }
  if (touche >= 'A' && touche <= 'Z') return Qt::Key_A + (touche - 'A');
  if (touche >= '0' && touche <= '9') return Qt::Key_0 + (touche - '0');
  return Qt::Key_unknown;
}

// Packs the keyboard modifiers and the held buttons into one set of bits. Other modifiers and
// extra mouse buttons leave no trace in it.
TetatTouches EtatTouches(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
  TetatTouches e = 0;
  if (m & Qt::ShiftModifier) e |= ssMaj;
  if (m & Qt::AltModifier) e |= ssAlt;
  if (m & Qt::ControlModifier) e |= ssCtrl;
  if (b & Qt::LeftButton) e |= ssGauche;
  if (b & Qt::RightButton) e |= ssDroit;
  if (b & Qt::MiddleButton) e |= ssMilieu;
  return e;
}

// Whatever is neither right nor middle counts as left, including the side buttons of a mouse.
TboutonSouris BoutonDe(Qt::MouseButton b) {
  if (b == Qt::RightButton) return boutonDroit;
  if (b == Qt::MiddleButton) return boutonMilieu;
  return boutonGauche;
}

namespace {

// Les pointeurs de la bibliothèque graphique d'origine et leurs formes dans Qt.
const std::pair<int, Qt::CursorShape> formesCurseurs[] = {
    {crDefaut, Qt::ArrowCursor},       {crMain, Qt::PointingHandCursor}, {crTailleNOSE, Qt::SizeFDiagCursor},
    {crCroix, Qt::CrossCursor},        {crCurseur5, Qt::CrossCursor},    {crTailleNS, Qt::SizeVerCursor},
    {crSeparationH, Qt::SplitHCursor}, {crSeparationV, Qt::SplitVCursor},
};

Qt::CursorShape FormeCurseur(int c) {
  // A linear search that stops at the first match; a code missing from the table shows the plain
  // arrow.
  for (auto [code, forme] : formesCurseurs)
    if (code == c) return forme;
  return Qt::ArrowCursor;
}

}  // namespace

int CodeCurseur(Qt::CursorShape forme) {
  // Two codes share the cross shape, so the order of the table matters here: CrossCursor gives
  // crCroix, which comes first, and never crCurseur5.
  for (auto [code, f] : formesCurseurs)
    if (f == forme) return code;
  return crDefaut;
}

// Changes the font and pen of the painter and does not restore them, so a caller that goes on
// drawing lines must set its own pen again. The alignment takes Qt's flags, combined with a
// bitwise or.
void PeindreTexte(QPainter& p, const QRect& r, const Tpolice& police, const std::string& texte, int alignement) {
  p.setFont(VersQFont(police));
  p.setPen(VersQColor(police.couleur));
  p.drawText(r, alignement, VersUnicode(texte));
}

// ---------------------------------------------------------------- Tcontrole

void TcontroleInterne::Installer(Tcontrole* c, QWidget* w, QWidget* conteneur, QWidget* souris) {
  // Everything in interne is filled before Attacher runs at the end, because Attacher reads the
  // widget from it. Without a separate container or mouse target, the widget itself plays both
  // parts.
  c->interne = new TcontroleInterne;
  c->interne->widget = w;
  c->interne->conteneur = conteneur ? conteneur : w;
  c->interne->cibleSouris = souris ? souris : w;
  w->setObjectName(QString::fromLatin1(c->Nom().c_str()));
  w->setAutoFillBackground(false);
  // Les menus du clic droit de la bibliothèque (champs, barres de défilement)
  // sont en anglais, et celui des barres bloque tout tant qu'il est ouvert :
  // le programme, tout en français, n'en montre aucun.
  if (qobject_cast<QLineEdit*>(w)) w->setContextMenuPolicy(Qt::NoContextMenu);
  // The scroll bars are widgets of their own with their own menus, so the policy has to be set on
  // each bar and not on the area.
  if (auto* zone = qobject_cast<QAbstractScrollArea*>(w)) {
    zone->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    zone->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  }
  c->Attacher();
}

void TcontroleInterne::AppliquerVisibilite(Tcontrole* c) {
  // A control not yet installed has nothing to show; its visible_ flag is kept, and Attacher
  // applies it when the widget arrives.
  if (!c->interne) return;
  QWidget* w = c->interne->widget;
  if (!c->Parent()) return;  // une fiche se montre par Afficher
  w->setVisible(c->Visible());
}

Tcontrole::Tcontrole(Tcontrole* parent, const std::string& nom) : nom_(nom), parent_(parent) {
  // Being listed in enfants_ makes the parent the owner, which deletes the control in its own
  // destructor. The font is copied once, here: a later DefinirPolice on the parent does not reach
  // the children that already exist.
  if (parent_) {
    parent_->enfants_.push_back(this);
    police_ = parent_->police_;
  }
}

Tcontrole::~Tcontrole() {
  // Les enfants d'abord (ils sont possédés), puis le widget.
  std::vector<Tcontrole*> enfants;
  // The list is emptied before the children are deleted. Each child removes itself from its
  // parent's enfants_ as it goes, and would otherwise alter the very list being walked.
  enfants.swap(enfants_);
  for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) delete *it;
  // Needed when a control is deleted on its own: the parent must not keep a pointer that it would
  // delete a second time.
  if (parent_) {
    auto& v = parent_->enfants_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  if (interne) {
    // The children's widgets are already gone at this point, deleted by their own controls. Qt
    // then deletes with this widget the inner ones no control owns, such as the container inside a
    // panel.
    delete interne->widget;
    delete interne;
  }
}

// Places a freshly made widget in its parent from the fields of the control. The order counts: Qt
// hides a widget when setParent is called, so visibility is applied afterwards.
void Tcontrole::Attacher() {
  QWidget* w = interne->widget;
  if (parent_ && parent_->interne) {
    // The Qt parent is the container chosen by ConteneurEnfants, which can differ from the
    // parent's own widget: a panel hosts its children in an inner widget, a scroll box in its
    // scrolled contents.
    w->setParent(parent_->ConteneurEnfants()->interne->conteneur);
  }
  w->setGeometry(gauche_, haut_, largeur_, hauteur_);
  TcontroleInterne::AppliquerVisibilite(this);
  w->setFont(VersQFont(police_));
}

Tcontrole* Tcontrole::Trouver(const std::string& nom) {
  // Depth-first search that includes the control itself. With duplicate names the first one met in
  // creation order wins; nullptr means that no descendant bears the name.
  if (nom_ == nom) return this;
  for (Tcontrole* e : enfants_)
    if (Tcontrole* t = e->Trouver(nom)) return t;
  return nullptr;
}

Trect Tcontrole::RectangleClient() const { return {0, 0, largeur_, hauteur_}; }

// The common path for moving and sizing a control: it stores the bounds, moves the widget, then
// lets the children and the parent react. A negative size becomes 0.
void Tcontrole::DefinirLimites(int gauche, int haut, int largeur, int hauteur) {
  largeur = std::max(0, largeur);
  hauteur = std::max(0, hauteur);
  const bool tailleChangee = largeur != largeur_ || hauteur != hauteur_;
  const bool change = tailleChangee || gauche != gauche_ || haut != haut_;
  // The fields are written before the widget is touched. Resizing a window's widget can come back
  // through TwidgetFenetre::resizeEvent, which compares the new size with these fields and stops
  // when they agree.
  gauche_ = gauche;
  haut_ = haut;
  largeur_ = largeur;
  hauteur_ = hauteur;
  if (interne) interne->widget->setGeometry(gauche_, haut_, largeur_, hauteur_);
  // A plain move leaves the children alone, since their positions are relative to this control.
  if (tailleChangee) {
    AlignerEnfants();
    ApresRedimensionnement();
  }
  // The neighbours are disturbed only if something changed. A button bar packs its row again
  // whatever the alignment; elsewhere a control with alAucun takes no room from the others, so the
  // parent has nothing to recompute.
  if (change && parent_) {
    if (auto* barre = dynamic_cast<TbarreBoutons*>(parent_)) barre->RangerEnfants();
    else if (alignement_ != alAucun) parent_->AlignerEnfants();
  }
}

// The parent is realigned even for alAucun: the control then keeps its last position, and the
// siblings take back the room it held.
void Tcontrole::DefinirAlignement(Talignement a) {
  alignement_ = a;
  if (parent_) parent_->AlignerEnfants();
}

void Tcontrole::DefinirVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  TcontroleInterne::AppliquerVisibilite(this);
  // AlignerEnfants and RangerEnfants both skip hidden controls, so hiding one gives its room to
  // the neighbours and showing it takes that room back.
  if (parent_) {
    if (auto* barre = dynamic_cast<TbarreBoutons*>(parent_)) barre->RangerEnfants();
    else if (alignement_ != alAucun) parent_->AlignerEnfants();
  }
}

// Reads the visible_ flags up the chain of parents, not the state of Qt. Under a window not yet
// shown, whose flag is false, every control answers false; a window merely covered by another
// changes nothing.
bool Tcontrole::VisibleALEcran() const {
  for (const Tcontrole* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

// Qt also disables the widgets nested inside this one, but the actif_ fields of the child controls
// keep their own values.
void Tcontrole::DefinirActif(bool a) {
  actif_ = a;
  if (interne) interne->widget->setEnabled(a);
}

void Tcontrole::DefinirCouleur(TCouleur c) {
  couleur_ = c;
  // Storing the colour is enough for the controls painted here: their painting functions read
  // couleur_ when the scheduled repaint comes.
  if (interne) interne->widget->update();
}

void Tcontrole::DefinirTexte(const std::string& t) {
  texte_ = t;
  if (interne) interne->widget->update();
}

void Tcontrole::DefinirIndice(const std::string& t) {
  indice_ = t;
  if (interne) interne->widget->setToolTip(VersUnicode(t));
}

void Tcontrole::DefinirPolice(const Tpolice& p) {
  police_ = p;
  if (interne) {
    interne->widget->setFont(VersQFont(p));
    interne->widget->update();
  }
}

// The code is stored as given, even when it is not in the table and the arrow is shown in its
// place. The shape goes on the widget that receives the mouse.
void Tcontrole::DefinirCurseur(int c) {
  curseur_ = c;
  if (interne) interne->cibleSouris->setCursor(FormeCurseur(c));
}

void Tcontrole::DonnerFocus() {
  // Un contrôle qui ne prend pas le focus (bouton rapide) le laisse où il est.
  if (interne && interne->widget->focusPolicy() != Qt::NoFocus) interne->widget->setFocus(Qt::OtherFocusReason);
}

// Le contrôle qui a le focus dans sa fenêtre (que la fenêtre soit active ou non).
bool Tcontrole::AFocus() const { return interne && interne->widget->window()->focusWidget() == interne->widget; }

// Au tour suivant de la boucle des messages, une seule fois pour toutes les
// demandes d'ici là : rien ne lit l'écran avant (une capture peint d'elle-même).
void Tcontrole::Repeindre() {
  if (interne && VisibleALEcran()) interne->widget->update();
}

// Unlike Tcontrole::Repeindre, asks for the repaint without first checking the visible_ flags of
// the parents.
void Tcontrole::Invalider() {
  if (interne) interne->widget->update();
}

// The point is counted from the corner of the widget that receives the mouse. Before installation
// there is nothing to convert from, and the point comes back unchanged.
Tpoint Tcontrole::VersEcran(Tpoint p) const {
  if (!interne) return p;
  QPoint q = interne->cibleSouris->mapToGlobal(QPoint(p.x, p.y));
  return {q.x(), q.y()};
}

void Tcontrole::AlignerEnfants() {
  // What is left of the area shrinks as each aligned child takes its strip. In an area 200 wide
  // and 100 high, an alHaut child 20 high leaves 80 rows; an alGauche child 50 wide then gets (0,
  // 20) with size 50 x 80, and the alClient child gets (50, 20) with size 150 x 80.
  Trect r = RectangleAlignement();
  // One pass per side, in this order: top and bottom strips take the full width, left and right
  // ones only the height between them, and alClient gets the rest. Within a side the order of
  // creation decides, the first child lying nearest the edge.
  for (Talignement a : {alHaut, alBas, alGauche, alDroite, alClient}) {
    for (Tcontrole* e : enfants_) {
      if (e->alignement_ != a || !e->visible_) continue;
      int g = e->gauche_, h = e->haut_, l = e->largeur_, ht = e->hauteur_;
      switch (a) {
        case alHaut: g = r.gauche; h = r.haut; l = r.Largeur(); r.haut += ht; break;
        case alBas: g = r.gauche; h = r.bas - ht; l = r.Largeur(); r.bas -= ht; break;
        case alGauche: g = r.gauche; h = r.haut; ht = r.Hauteur(); r.gauche += l; break;
        case alDroite: g = r.droite - l; h = r.haut; ht = r.Hauteur(); r.droite -= l; break;
        // The area is not reduced here: several visible alClient children all receive the same
        // rectangle and lie one over the other.
        case alClient: g = r.gauche; h = r.haut; l = r.Largeur(); ht = r.Hauteur(); break;
        default: break;
      }
      // Pose sans réaligner le parent (on est en train de le faire).
      const bool tailleChangee = l != e->largeur_ || ht != e->hauteur_;
      e->gauche_ = g;
      e->haut_ = h;
      // When the strips ask for more than the area holds, the remainder goes negative; the size
      // stored for the child stops at 0.
      e->largeur_ = std::max(0, l);
      e->hauteur_ = std::max(0, ht);
      if (e->interne) e->interne->widget->setGeometry(e->gauche_, e->haut_, e->largeur_, e->hauteur_);
      // The realignment goes down the tree only where a size really changed; a child that was only
      // shifted keeps its inner layout.
      if (tailleChangee) {
        e->AlignerEnfants();
        e->ApresRedimensionnement();
      }
    }
  }
}

// ---------------------------------------------------------------- Tfenetre

Tfenetre::Tfenetre(const std::string& nom, bool sansBordure) : Tcontrole(nullptr, nom) {
  auto* w = new TwidgetFenetre(this);
  if (sansBordure) w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // A borderless window does not count when Qt decides whether the last window has closed, so
  // leaving one open does not keep the application running.
  w->setAttribute(Qt::WA_QuitOnClose, !sansBordure);
  police_.nom = "MS Sans Serif";
  police_.hauteur = 11;
  // The function captures this and reads size and colour at each painting, so later changes need
  // only a repaint. It fills the whole surface, as WA_OpaquePaintEvent demands: with that
  // attribute Qt no longer erases the background first.
  w->peinture = [this](QPainter& p) { p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_)); };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  // A window starts hidden, and every control in it answers false to VisibleALEcran until Afficher
  // sets the flag.
  visible_ = false;
  TcontroleInterne::Installer(this, w);
}

Tfenetre::~Tfenetre() = default;

// The text of a window is its title, drawn by the system: no repaint of the contents is needed.
void Tfenetre::DefinirTexte(const std::string& t) {
  texte_ = t;
  interne->widget->setWindowTitle(VersUnicode(t));
}

void Tfenetre::Afficher() {
  // SurAffichage runs only on the passage from hidden to shown. Calling Afficher on a window
  // already visible just places it and activates it again.
  const bool premiere = !visible_;
  visible_ = true;
  // Without this, a window closed once and shown again would be taken as already closed by
  // closeEvent, and its closing handlers would not run the second time.
  fermee_ = false;
  if (premiere && SurAffichage) SurAffichage();
  QWidget* w = interne->widget;
  // Placed after SurAffichage, so that bounds changed by the handler are those the window appears
  // with.
  w->setGeometry(gauche_, haut_, largeur_, hauteur_);
  w->show();
  // Une fiche sans bordure aussi : sa désactivation dit qu'on a cliqué ailleurs.
  w->activateWindow();
}

// Le même chemin que la fermeture par le système (closeEvent) : la fenêtre
// fermée, et non seulement cachée, termine la boucle quand c'est la dernière.
void Tfenetre::Fermer() { interne->widget->close(); }

bool Tfenetre::Active() const { return interne->widget->isActiveWindow(); }

void Tfenetre::PosterMessage(int numero) {
  // SurMessage is looked up when the message is delivered, not when it is posted: a handler set in
  // between receives it.
  PosterAppel([this, numero] {
    if (SurMessage) SurMessage(numero);
  });
}

void Tfenetre::PosterAppel(std::function<void()> appel) {
  // The call waits for a later turn of the message loop, even when posted from the same thread. It
  // is tied to the widget, and Qt drops it if the widget is destroyed before its turn.
  QMetaObject::invokeMethod(interne->widget, std::move(appel), Qt::QueuedConnection);
}

void Tfenetre::ApresRedimensionnement() {
  if (SurRedimensionnement) SurRedimensionnement();
}

void TcontroleInterne::FermetureSysteme(Tfenetre* f, bool& accepter) {
  // Closing is accepted unless SurDemandeFermeture sets the flag to false; a refusal leaves the
  // window as it was, and SurFermeture is not called.
  accepter = true;
  if (f->SurDemandeFermeture) f->SurDemandeFermeture(accepter);
  if (!accepter) return;
  // SurFermeture runs before the flags change, so the handler still sees its window as visible and
  // not closed.
  if (f->SurFermeture) f->SurFermeture();
  f->fermee_ = true;
  f->visible_ = false;
}

void TwidgetFenetre::closeEvent(QCloseEvent* e) {
  Tfenetre* f = Fenetre();
  // Another close request on a window already closed is accepted at once, without asking or
  // notifying a second time.
  if (f->Fermee()) {
    e->accept();
    return;
  }
  bool accepter = true;
  TcontroleInterne::FermetureSysteme(f, accepter);
  if (accepter) e->accept();
  else e->ignore();
}

void TwidgetFenetre::resizeEvent(QResizeEvent* e) {
  Tmixte<QWidget>::resizeEvent(e);
  Tfenetre* f = Fenetre();
  // Only a size that came from outside, such as the user dragging the border, goes through
  // DefinirLimites, which stores it and realigns the children. A size the program set itself is
  // already in the fields.
  if (width() != f->Largeur() || height() != f->Hauteur()) f->DefinirLimites(f->Gauche(), f->Haut(), width(), height());
}

void TwidgetFenetre::changeEvent(QEvent* e) {
  Tmixte<QWidget>::changeEvent(e);
  // Qt sends ActivationChange both on gaining and on losing activation; the isActiveWindow test
  // keeps only the loss.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && Fenetre()->SurDesactivation)
    Fenetre()->SurDesactivation();
}

// ---------------------------------------------------------------- Tpanneau

Tpanneau::Tpanneau(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  // The children live in this inner widget, which leaves the one-pixel border of the panel out of
  // their reach. Their coordinates start inside the border.
  auto* interieur = new QWidget(w);
  interieur->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  w->peinture = [this](QPainter& p) {
    p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_));
    const int b = bordure_ ? 1 : 0;
    if (bordure_) {
      p.setPen(QColor(0, 0, 0));
      p.drawRect(0, 0, largeur_ - 1, hauteur_ - 1);
    }
    // Le biseau : les traits d'un pixel du haut et de gauche en blanc, puis
    // ceux du bas et de droite en gris, par-dessus, coins compris ; posés en
    // bandes d'un pixel, qui coûtent bien moins que des traits. Un panneau
    // bordé trop petit pour un intérieur garde ses traits (à rebours).
    if (biseau_ > 0) {
      // The bevel lies just inside the border and its lines are one pixel thick whatever biseau_
      // is worth; a larger value only pushes the aligned children further in. A bordered panel of
      // 10 x 6 gives r at (1, 1) with size 8 x 4, so its last column is 8 and its last row 4.
      const QRect r(b, b, largeur_ - 2 * b, hauteur_ - 2 * b);
      const QColor clair(255, 255, 255), sombre(128, 128, 128);
      if (!r.isEmpty()) {
        p.fillRect(r.left(), r.top(), r.width(), 1, clair);
        p.fillRect(r.left(), r.top(), 1, r.height(), clair);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, sombre);
        p.fillRect(r.right(), r.top(), 1, r.height(), sombre);
      } else {
        p.setPen(clair);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(sombre);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
      }
    }
    if (!texte_.empty())
      PeindreTexte(p, QRect(0, 0, largeur_, hauteur_), police_, texte_, Qt::AlignCenter);
  };
  // Le panneau couvre chacun de ses pixels : rien dessous n'est peint pour rien.
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w, interieur);
  // The container stays empty until the first change of size, when ApresRedimensionnement gives it
  // its real bounds.
  interieur->setGeometry(0, 0, 0, 0);
  interieur->show();
}

void Tpanneau::DefinirBordureSimple(bool b) {
  bordure_ = b;
  // The container is moved and resized first, then the children are aligned in the new client
  // area: adding the border takes one pixel from each side.
  ApresRedimensionnement();
  AlignerEnfants();
  interne->widget->update();
}

// Expressed in the coordinates of the inner container, hence an origin at 0 even with a border. A
// bordered panel of 100 x 40 gives {0, 0, 98, 38}.
Trect Tpanneau::RectangleClient() const {
  const int b = bordure_ ? 1 : 0;
  return {0, 0, std::max(0, largeur_ - 2 * b), std::max(0, hauteur_ - 2 * b)};
}

// The client area less the bevel on each side: with 98 x 38 and a bevel of 2, the children align
// in {2, 2, 96, 36}. On a panel too small for its bevel, the lower limits keep the width and
// height at 0 instead of negative.
Trect Tpanneau::RectangleAlignement() const {
  Trect r = RectangleClient();
  return {biseau_, biseau_, std::max(biseau_, r.droite - biseau_), std::max(biseau_, r.bas - biseau_)};
}

void Tpanneau::DefinirBiseau(int largeur) {
  biseau_ = std::max(0, largeur);
  AlignerEnfants();
  interne->widget->update();
}

void Tpanneau::DefinirTexte(const std::string& t) { Tcontrole::DefinirTexte(t); }

void Tpanneau::Repeindre() {
  // This only schedules the panel itself; the drawing boxes found below run their SurPeinture
  // during the call.
  Tcontrole::Repeindre();
  if (!VisibleALEcran()) return;
  // Les boîtes de dessin du panneau se repeignent avec lui.
  std::function<void(Tcontrole*)> descendre = [&](Tcontrole* c) {
    for (Tcontrole* e : c->Enfants()) {
      if (!e->Visible()) continue;
      // The descent stops at a drawing box, and hidden branches are skipped with all they contain.
      if (auto* b = dynamic_cast<TboiteDessin*>(e)) b->Repeindre();
      else descendre(e);
    }
  };
  descendre(this);
}

// Le conteneur intérieur suit la taille du panneau.
void Tpanneau::ApresRedimensionnement() {
  const int b = bordure_ ? 1 : 0;
  Trect r = RectangleClient();
  interne->conteneur->setGeometry(b, b, r.Largeur(), r.Hauteur());
}

// ---------------------------------------------------------------- TclasseurOnglets

TclasseurOnglets::TclasseurOnglets(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this](QPainter& p) {
    p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(parent_ ? parent_->Couleur() : couleur_));
    Trect c = RectangleClient();
    // The frame surrounds the sheets by 4 pixels left, right and below. For 200 x 100 with tabs 20
    // high, the client area is {4, 26, 196, 96}, and this rectangle starts at row 24 and is 76
    // high, down to the bottom edge. The strip of tabs, 26 rows high, is drawn afterwards and
    // covers its first two rows.
    p.fillRect(QRect(c.gauche - 4, c.haut - 2, c.Largeur() + 8, c.Hauteur() + 6), VersQColor(clFondBouton));
    PeindreOnglets();
    p.drawImage(QPoint(0, 0), bande_.donnees->Image());
  };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w);
  w->setFocusPolicy(Qt::StrongFocus);
  // Un clic sur un onglet change de feuille.
  SurSourisBas = [this](TboutonSouris b, TetatTouches, int x, int y) {
    if (b != boutonGauche) return;
    for (int i = 0; i < NombreFeuilles(); ++i) {
      Trect r = RectangleOnglet(i);
      // The right and bottom edges are excluded, so a click on the line where two tabs meet
      // belongs to the second one only.
      if (x >= r.gauche && x < r.droite && y >= r.haut && y < r.bas) CliquerOnglet(i);
    }
  };
}

TfeuilleOnglet* TclasseurOnglets::AjouterFeuille(const std::string& nom) {
  // The sheet becomes a child of this control, which owns it; feuilles_ only keeps the order of
  // the tabs.
  auto* f = new TfeuilleOnglet(this, nom);
  feuilles_.push_back(f);
  Trect c = RectangleClient();
  f->DefinirLimites(c.gauche, c.haut, c.Largeur(), c.Hauteur());
  // The first sheet added becomes the active one, the next ones start hidden. Neither case calls
  // SurChangement.
  if (actif_index_ < 0) DefinirFeuilleActive(f);
  else f->Cacher();
  return f;
}

// An index out of range gives nullptr. FeuilleActive relies on it while no sheet is active and the
// index is negative.
TfeuilleOnglet* TclasseurOnglets::Feuille(int i) const {
  return i >= 0 && i < int(feuilles_.size()) ? feuilles_[size_t(i)] : nullptr;
}

TfeuilleOnglet* TclasseurOnglets::FeuilleActive() const { return Feuille(actif_index_); }

void TclasseurOnglets::DefinirFeuilleActive(TfeuilleOnglet* f) {
  auto it = std::find(feuilles_.begin(), feuilles_.end(), f);
  // A null pointer, or a sheet of another control, is ignored and the active sheet stays.
  if (it == feuilles_.end()) return;
  const int nouveau = int(it - feuilles_.begin());
  // The old sheet is hidden before actif_index_ changes, because FeuilleActive finds it through
  // that index.
  if (TfeuilleOnglet* ancienne = FeuilleActive(); ancienne && ancienne != f) ancienne->Cacher();
  actif_index_ = nouveau;
  Trect c = RectangleClient();
  // The bounds are set before the sheet is shown, so it appears at once in its place.
  f->DefinirLimites(c.gauche, c.haut, c.Largeur(), c.Hauteur());
  f->Montrer();
  InvaliderBande();
}

void TclasseurOnglets::DefinirTailleOnglets(int largeur, int hauteur) {
  largeurOnglet_ = largeur;
  hauteurOnglet_ = hauteur;
  // The height of the tabs fixes the top of the client area, so all the sheets must be placed
  // again.
  ApresRedimensionnement();
}

Trect TclasseurOnglets::RectangleOnglet(int i) const {
  // The tabs touch one another, from 2 pixels off the corner. With tabs of 80 x 20, number 1
  // covers {82, 2, 162, 22}.
  return {2 + i * largeurOnglet_, 2, 2 + (i + 1) * largeurOnglet_, 2 + hauteurOnglet_};
}

// La zone des feuilles : sous la bande des onglets, dans un cadre de 4 pixels.
Trect TclasseurOnglets::RectangleClient() const {
  // The tabs end at 2 + hauteurOnglet_; the sheets begin 4 pixels lower.
  const int haut = hauteurOnglet_ + 6;
  return {4, haut, std::max(4, largeur_ - 4), std::max(haut, hauteur_ - 4)};
}

void TclasseurOnglets::ApresRedimensionnement() {
  Trect c = RectangleClient();
  // Hidden sheets are resized too, so that their contents are already laid out when they become
  // active.
  for (TfeuilleOnglet* f : feuilles_) f->DefinirLimites(c.gauche, c.haut, c.Largeur(), c.Hauteur());
}

TclasseurOnglets::TcleBande TclasseurOnglets::CleBande() const {
  // The key gathers what the image of the strip is built from. Of SurDessinOnglet it knows only
  // whether there is one: a value the handler draws from that is not in this key will not cause a
  // new drawing when it changes.
  TcleBande cle{bool(SurDessinOnglet), largeur_, RectangleClient().haut, largeurOnglet_, hauteurOnglet_, actif_index_,
                parent_ ? parent_->Couleur() : couleur_, police_, {}};
  for (const TfeuilleOnglet* f : feuilles_) cle.legendes.push_back(f->Texte());
  return cle;
}

void TclasseurOnglets::PeindreOnglets() {
  TcleBande cle = CleBande();
  // An unchanged key means that the image already drawn is still good, so an ordinary repaint does
  // not call SurDessinOnglet.
  if (!bande_.Vide() && cle == cleBande_) return;
  bande_ = Timage::Creer(std::max(1, cle.largeur), std::max(1, cle.hauteur));
  bande_.donnees->Image().fill(VersQColor(cle.fond));
  auto canevas = CreerCanevasImage(bande_);
  canevas->police = police_;
  for (int i = 0; i < int(feuilles_.size()); ++i)
    if (SurDessinOnglet) SurDessinOnglet(*canevas, i, i == actif_index_, RectangleOnglet(i));
  // The canvas may hold strokes still in progress; they must reach the image before the painting
  // function reads it.
  canevas->Terminer();
  cleBande_ = std::move(cle);
}

void TclasseurOnglets::InvaliderBande() {
  // Only the strip above the sheets is marked. The repaint then goes through PeindreOnglets, which
  // draws again only if the key has changed.
  if (interne) interne->widget->update(0, 0, largeur_, RectangleClient().haut);
}

void TclasseurOnglets::Repeindre() {
  if (VisibleALEcran()) InvaliderBande();
}

void TclasseurOnglets::CliquerOnglet(int i) {
  TfeuilleOnglet* f = Feuille(i);
  // A click on the active tab changes nothing and does not notify.
  if (!f || i == actif_index_) return;
  DefinirFeuilleActive(f);
  // Called once the new sheet is in place, so the handler gets it from FeuilleActive.
  // DefinirFeuilleActive called by the program does not come through here and stays silent.
  if (SurChangement) SurChangement();
}

TfeuilleOnglet::TfeuilleOnglet(TclasseurOnglets* classeur, const std::string& nom)
    : Tcontrole(classeur, nom), classeur_(classeur) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this](QPainter& p) { p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_)); };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w);
}

void TfeuilleOnglet::DefinirTexte(const std::string& t) {
  Tcontrole::DefinirTexte(t);
  // The caption is drawn by the tab control and not by the sheet; being part of the key, a new one
  // causes the strip to be drawn again.
  classeur_->InvaliderBande();
}

int TfeuilleOnglet::Index() const {
  for (int i = 0; i < classeur_->NombreFeuilles(); ++i)
    if (classeur_->Feuille(i) == this) return i;
  // The answer while the sheet is still being built, since AjouterFeuille lists it only
  // afterwards.
  return -1;
}

// ---------------------------------------------------------------- TbarreBoutons

TbarreBoutons::TbarreBoutons(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this](QPainter& p) { p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_)); };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w);
}

// Packs the visible children side by side from the left, in creation order: widths of 23, 8 and 23
// give positions 0, 23 and 31. A hidden child takes no room.
void TbarreBoutons::RangerEnfants() {
  int x = 0;
  for (Tcontrole* e : enfants_) {
    if (!e->Visible()) continue;
    // Buttons all take the height set for the bar; other controls keep their own.
    const int h = dynamic_cast<Tbouton*>(e) ? hauteurBoutons_ : e->Hauteur();
    // The fields are written directly, because DefinirLimites would call this method again through
    // the parent.
    e->gauche_ = x;
    e->haut_ = 0;
    e->hauteur_ = h;
    if (e->interne) e->interne->widget->setGeometry(x, 0, e->Largeur(), h);
    x += e->Largeur();
  }
}

// ---------------------------------------------------------------- Tetiquette

Tetiquette::Tetiquette(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this, w](QPainter& p) {
    p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_));
    // The centring is kept as a property of the widget. As long as DefinirCentre has not been
    // called, the property is missing, reads as false, and the text goes to the left.
    const bool centre = w->property("centre").toBool();
    PeindreTexte(p, QRect(0, 0, largeur_, hauteur_), police_, texte_,
                 (centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine);
  };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w);
}

void Tetiquette::DefinirTexte(const std::string& t) {
  Tcontrole::DefinirTexte(t);
  // Automatic size adjusts the height alone, to one line of the current font; the width stays as
  // set, however long the text.
  if (tailleAuto_) DefinirHauteur(QFontMetrics(VersQFont(police_)).height());
}

void Tetiquette::DefinirCentre(bool c) {
  interne->widget->setProperty("centre", c);
  interne->widget->update();
}

void Tetiquette::DefinirCouleur(TCouleur c) { Tcontrole::DefinirCouleur(c); }

void Tetiquette::DefinirPolice(const Tpolice& p) {
  // The font is stored first, since the height below is measured from police_.
  Tcontrole::DefinirPolice(p);
  if (tailleAuto_) DefinirHauteur(QFontMetrics(VersQFont(police_)).height());
}

// ---------------------------------------------------------------- Tseparateur

Tseparateur::Tseparateur(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this](QPainter& p) { p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_)); };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w);
  DefinirCurseur(crSeparationH);
  // Tirer le séparateur avec la souris.
  auto depart = std::make_shared<int>(0);
  // The three mouse handlers share these two values, which live as long as the handlers do.
  auto tire = std::make_shared<bool>(false);
  SurSourisBas = [this, depart, tire](TboutonSouris b, TetatTouches, int x, int y) {
    if (b != boutonGauche) return;
    *tire = true;
    *depart = (alignement_ == alHaut || alignement_ == alBas) ? y : x;
  };
  SurSourisDeplace = [this, depart, tire](TetatTouches e, int x, int y) {
    // The button is checked as well as the flag, so a move without the left button held does not
    // drag anything.
    if (!*tire || !(e & ssGauche)) return;
    const int v = (alignement_ == alHaut || alignement_ == alBas) ? y : x;
    // The starting point is not updated, because coordinates are relative to the separator, which
    // moves with its neighbour. Grabbed at 2 with the mouse now at 7, it moves by 5, and the mouse
    // is again at 2 within it.
    Tirer(v - *depart);
  };
  SurSourisHaut = [tire](TboutonSouris, TetatTouches, int, int) { *tire = false; };
}

void Tseparateur::DefinirAlignement(Talignement a) {
  Tcontrole::DefinirAlignement(a);
  // Between strips at the top or bottom the separator is dragged vertically; in the other cases,
  // horizontally.
  DefinirCurseur(a == alHaut || a == alBas ? crSeparationV : crSeparationH);
}

void Tseparateur::Tirer(int d) {
  if (!parent_ || d == 0) return;
  // Le contrôle voisin : le dernier enfant visible aligné du même côté, avant lui.
  Tcontrole* voisin = nullptr;
  for (Tcontrole* e : parent_->Enfants()) {
    // Children after the separator do not count. As AlignerEnfants stacks each side in creation
    // order, the last one kept is the control that touches the separator.
    if (e == this) break;
    if (e->Visible() && e->Alignement() == alignement_) voisin = e;
  }
  if (!voisin) return;
  const Trect c = parent_->RectangleClient();
  // The sign depends on the side. At the top and left, moving down or right enlarges the
  // neighbour; at the bottom and right it shrinks it, so d is subtracted: a bottom strip 30 high
  // dragged by -10 becomes 40 high. Resizing the neighbour realigns the parent, which moves the
  // separator itself.
  switch (alignement_) {
    case alHaut: voisin->DefinirHauteur(std::clamp(voisin->Hauteur() + d, 0, c.Hauteur() - hauteur_)); break;
    case alBas: voisin->DefinirHauteur(std::clamp(voisin->Hauteur() - d, 0, c.Hauteur() - hauteur_)); break;
    case alGauche: voisin->DefinirLargeur(std::clamp(voisin->Largeur() + d, 0, c.Largeur() - largeur_)); break;
    case alDroite: voisin->DefinirLargeur(std::clamp(voisin->Largeur() - d, 0, c.Largeur() - largeur_)); break;
    default: break;
  }
}

// ---------------------------------------------------------------- Tsaisie

namespace {

// Ne laisse entrer que ce que Windows-1252 sait écrire, après repli des formes
// voisines (signe moins U+2212 et autres) : rien n'est corrompu en silence.
class Tvalideur1252 : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texte, int&) const override {
    auto r = DepuisUnicode(texte);
    // Refuses the edit as a whole: text pasted with a single character that cannot be converted
    // does not enter at all.
    if (!r) return Invalid;
    const QString replie = VersUnicode(*r);
    // The folded form replaces what was typed, so the field shows exactly what Texte will return.
    if (replie != texte) texte = replie;
    return Acceptable;
  }
};

}  // namespace

TwidgetSaisie::TwidgetSaisie(Tsaisie* s) : Tmixte<QLineEdit>(s) {
  setValidator(new Tvalideur1252(this));
  setFrame(true);
  // textChanged is also sent when the program changes the text, so DefinirTexte triggers
  // SurChangement just as typing does. A handler that calls DefinirTexte must expect to be entered
  // again if the text differs.
  QObject::connect(this, &QLineEdit::textChanged, [s] {
    if (s->SurChangement) s->SurChangement();
  });
}

void TwidgetSaisie::focusInEvent(QFocusEvent* e) {
  // The base class runs first: it is what selects the text when the field is entered with the Tab
  // key, so the selection can only be undone afterwards.
  Tmixte<QLineEdit>::focusInEvent(e);
  // Pas de sélection de tout le texte à l'entrée.
  if (hasSelectedText()) {
    const int p = cursorPosition();
    deselect();
    setCursorPosition(p);
  }
}

Tsaisie::Tsaisie(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSaisie(this);
  couleur_ = clBlanc;
  TcontroleInterne::Installer(this, w);
}

void Tsaisie::DefinirTexte(const std::string& t) {
  // The text lives in the Qt field alone; texte_ is not written, and Texte reads the field back.
  static_cast<QLineEdit*>(interne->widget)->setText(VersUnicode(t));
}

const std::string& Tsaisie::Texte() const {
  auto r = DepuisUnicode(static_cast<QLineEdit*>(interne->widget)->text());
  // The reference returned is to lu_, which the next call overwrites: copy the text to keep it.
  // Contents that cannot be converted come out as an empty string.
  lu_ = r ? *r : std::string();
  return lu_;
}

void Tsaisie::DefinirLectureSeule(bool v) {
  lectureSeule_ = v;
  static_cast<QLineEdit*>(interne->widget)->setReadOnly(v);
}

void Tsaisie::DefinirLongueurMax(int n) {
  // QLineEdit compte 32767 quand il n'y a pas de limite.
  static_cast<QLineEdit*>(interne->widget)->setMaxLength(n > 0 ? n : 32767);
}

int Tsaisie::LongueurMax() const {
  const int n = static_cast<QLineEdit*>(interne->widget)->maxLength();
  // The counterpart of DefinirLongueurMax: 0 stands for no limit, in both directions.
  return n >= 32767 ? 0 : n;
}

void Tsaisie::DefinirCouleur(TCouleur c) {
  Tcontrole::DefinirCouleur(c);
  // Qt draws this field itself and does not look at couleur_; the background has to go through the
  // palette.
  QPalette pal = interne->widget->palette();
  pal.setColor(QPalette::Base, VersQColor(c));
  interne->widget->setPalette(pal);
}

void Tsaisie::DefinirPolice(const Tpolice& p) {
  Tcontrole::DefinirPolice(p);
  QPalette pal = interne->widget->palette();
  // A QFont carries no colour, so the text colour of the police needs this separate step.
  pal.setColor(QPalette::Text, VersQColor(p.couleur));
  interne->widget->setPalette(pal);
}

int Tsaisie::PositionCurseur() const { return static_cast<QLineEdit*>(interne->widget)->cursorPosition(); }

void Tsaisie::DefinirPositionCurseur(int p) { static_cast<QLineEdit*>(interne->widget)->setCursorPosition(p); }

// ---------------------------------------------------------------- TbarreEtat

TbarreEtat::TbarreEtat(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this](QPainter& p) {
    p.fillRect(QRect(0, 0, largeur_, hauteur_), VersQColor(couleur_));
    // A margin of 2 pixels is kept on the left and on the right.
    PeindreTexte(p, QRect(2, 0, largeur_ - 4, hauteur_), police_, texte_,
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
  };
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  TcontroleInterne::Installer(this, w);
}

void TbarreEtat::DefinirCouleur(TCouleur c) { Tcontrole::DefinirCouleur(c); }

// ---------------------------------------------------------------- TboiteDefilement

constexpr int bordDefilement = 2;

TboiteDefilement::TboiteDefilement(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetDefilement(this);
  w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w->setLineWidth(bordDefilement);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Qt is not to resize the contents: AjusterDefilement does it, from the position of the
  // children.
  w->setWidgetResizable(false);
  auto* contenu = new TwidgetSimple(this);
  contenu->peinture = [this, contenu](QPainter& p) { p.fillRect(contenu->rect(), VersQColor(couleur_)); };
  contenu->setAttribute(Qt::WA_OpaquePaintEvent);
  w->setWidget(contenu);
  // Children attach to the scrolled contents, while the outer frame remains the widget of the
  // control.
  TcontroleInterne::Installer(this, w, contenu);
}

Trect TboiteDefilement::RectangleClient() const {
  // Takes off the frame, 2 pixels per side: a box of 100 x 50 gives 96 x 46. The width of a
  // vertical bar on display is not deducted.
  return {0, 0, std::max(0, largeur_ - 2 * bordDefilement), std::max(0, hauteur_ - 2 * bordDefilement)};
}

int TboiteDefilement::PositionVerticale() const {
  return static_cast<QScrollArea*>(interne->widget)->verticalScrollBar()->value();
}

void TboiteDefilement::DefinirPositionVerticale(int p) {
  // Qt keeps the value within the range of the bar, and that range follows the height of the
  // contents: a position beyond the end stops at the end.
  static_cast<QScrollArea*>(interne->widget)->verticalScrollBar()->setValue(p);
}

void TboiteDefilement::DefinirCouleur(TCouleur c) {
  Tcontrole::DefinirCouleur(c);
  // The contents are a separate widget with its own painting; the base class only asks the outer
  // frame to repaint.
  interne->conteneur->update();
}

// Gives the contents the height of the lowest visible child, and at least that of the client area:
// with 46 visible rows and children ending at 30 and 120, it becomes 120 high and the bar appears.
// The width stays that of the client area, as there is no horizontal scrolling.
void TboiteDefilement::AjusterDefilement() {
  Trect c = RectangleClient();
  int bas = c.Hauteur(), droite = c.Largeur();
  for (Tcontrole* e : enfants_) {
    if (!e->Visible()) continue;
    bas = std::max(bas, e->Haut() + e->Hauteur());
    droite = std::max(droite, e->Gauche() + e->Largeur());
  }
  interne->conteneur->resize(std::min(droite, c.Largeur()), bas);
}

void TboiteDefilement::ApresRedimensionnement() { AjusterDefilement(); }

// ---------------------------------------------------------------- TboiteDessin

TboiteDessin::TboiteDessin(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->peinture = [this](QPainter& p) {
    // The drawing is done late, when Qt really asks for the widget, and only if the buffer is
    // marked out of date; otherwise the buffer is just copied to the screen.
    if (interne->widget->property("sale").toBool()) PeindreMaintenant();
    canevas_->Terminer();
    p.drawImage(QPoint(0, 0), tampon_.donnees->Image());
  };
  // A buffer of one pixel until the first real size: Canevas() dereferences canevas_, which must
  // exist as soon as the box does.
  tampon_ = Timage::Creer(1, 1);
  canevas_ = CreerCanevasImage(tampon_);
  TcontroleInterne::Installer(this, w);
  w->setProperty("sale", true);
}

TboiteDessin::~TboiteDessin() = default;

Tcanevas& TboiteDessin::Canevas() { return *canevas_; }

void TboiteDessin::ApresRedimensionnement() {
  // Le tampon n'est fait qu'au premier dessin : une boîte cachée, ou retaillée
  // plusieurs fois avant d'être peinte, ne le paie pas.
  const int l = std::max(1, largeur_), h = std::max(1, hauteur_);
  const QColor fond = VersQColor(parent_ ? parent_->Couleur() : couleur_);
  Timage nouveau;
  // The buffer receives a function that builds the image, not the image itself. Size and
  // background are copied into it, so it does not depend on the state of the box when it runs.
  nouveau.donnees = std::make_shared<TimageDonnees>(l, h, [l, h, fond] {
    QImage img(l, h, QImage::Format_RGB32);
    img.fill(fond);
    return img;
  });
  auto canevas = CreerCanevasImage(nouveau);
  // Pen, brush, font and position carry over to the new canvas, so settings made before a resize
  // are not lost.
  canevas->CopierEtat(*canevas_);
  canevas_->Terminer();
  tampon_ = nouveau;
  // The old canvas is destroyed here: a reference obtained from Canevas() before a change of size
  // must not be used after it.
  canevas_ = std::move(canevas);
  // The new buffer holds only the background; the mark makes the next painting call SurPeinture
  // again.
  interne->widget->setProperty("sale", true);
  interne->widget->update();
  // The new size can move the bottom of the contents of a scroll box, which therefore measures its
  // children again.
  if (auto* boite = dynamic_cast<TboiteDefilement*>(parent_)) boite->AjusterDefilement();
}

void TboiteDessin::PeindreMaintenant() {
  if (enPeinture_) return;  // pas de peinture dans la peinture
  enPeinture_ = true;
  // The image is filled directly below, without going through the canvas, so strokes in progress
  // must be finished first or they could land on the fresh background.
  canevas_->Terminer();
  tampon_.donnees->Image().fill(VersQColor(parent_ ? parent_->Couleur() : couleur_));
  // Before each drawing the brush gets back the colour of the box. The pen, the font and the style
  // of the brush stay as the previous drawing left them.
  canevas_->pinceau.couleur = couleur_;
  if (SurPeinture) SurPeinture();
  canevas_->Terminer();
  enPeinture_ = false;
  // From here on, uncovering the box costs only a copy of the buffer, until Invalider or a change
  // of size marks it again.
  interne->widget->setProperty("sale", false);
}

// Marks the drawing out of date and leaves it for the next painting: several calls in a row cost a
// single SurPeinture.
void TboiteDessin::Invalider() {
  interne->widget->setProperty("sale", true);
  interne->widget->update();
}

// Cachée, la boîte n'est pas peinte mais marquée : elle se peint quand elle
// se montre, au lieu de montrer son ancien tampon.
void TboiteDessin::Repeindre() {
  if (!VisibleALEcran()) {
    Invalider();
    return;
  }
  // For a visible box the drawing is done during the call, so the canvas is up to date on return.
  // Called from within SurPeinture, it draws nothing more and only asks for the copy to the
  // screen.
  PeindreMaintenant();
  interne->widget->update();
}

// ---------------------------------------------------------------- TimageControle

TimageControle::TimageControle(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  w->peinture = [this](QPainter& p) {
    // The image is drawn at its own size from the corner, without stretching. This widget is not
    // declared opaque, since it may have no image or one smaller than itself: what lies beneath
    // then shows.
    if (!image_.Vide()) p.drawImage(QPoint(0, 0), image_.donnees->Image());
  };
  TcontroleInterne::Installer(this, w);
}

void TimageControle::DefinirImage(const Timage& image) {
  image_ = image;
  // Going through DefinirLimites lets the parent realign its children. An empty image keeps the
  // previous size.
  if (tailleAuto_ && !image_.Vide()) DefinirLimites(gauche_, haut_, image_.Largeur(), image_.Hauteur());
  interne->widget->update();
}

void TimageControle::DefinirTailleAuto(bool a) {
  tailleAuto_ = a;
  // Turning the automatic size off does not restore an earlier size; the current one stays.
  if (a && !image_.Vide()) DefinirLimites(gauche_, haut_, image_.Largeur(), image_.Hauteur());
}

// ---------------------------------------------------------------- TlecteurMedia

TlecteurMedia::TlecteurMedia(Tcontrole* parent, const std::string& nom) : Tcontrole(parent, nom) {
  auto* w = new TwidgetSimple(this);
  // Set before Installer, which applies visibility when it attaches the widget.
  visible_ = false;
  TcontroleInterne::Installer(this, w);
}

bool TlecteurMedia::Ouvrir() {
  // Reset first, so that any failure below leaves the player closed, even if another file was open
  // before.
  ouvert_ = false;
  if (nomFichier.empty()) return false;
  // Un fichier introuvable n'a pas de chemin : rien à ouvrir (sans avertissement de Qt).
  const QString chemin = CheminFichier(nomFichier);
  if (chemin.isEmpty()) return false;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray entete = f.read(12);
  // Recognises a WAVE file by its first 12 bytes: "RIFF", four bytes of length that are not
  // checked, then "WAVE" at position 8. A shorter file is refused; the sound data itself is not
  // examined.
  ouvert_ = entete.size() == 12 && entete.startsWith("RIFF") && entete.mid(8, 4) == "WAVE";
  return ouvert_;
}

void TlecteurMedia::Jouer() {
  // Without a successful Ouvrir nothing happens. The file does not stay open in between: only its
  // name is handed on.
  if (ouvert_) Services().JouerSon(nomFichier);
}

// ---------------------------------------------------------------- Tminuterie

Tminuterie::Tminuterie(const std::string& nom) : interne(new Tinterne), nom_(nom) {
  // The interval is set but the timer does not run yet; DefinirActive starts it.
  interne->minuterie.setInterval(intervalle_);
  QObject::connect(&interne->minuterie, &QTimer::timeout, [this] { Battre(); });
}

Tminuterie::~Tminuterie() { delete interne; }

void Tminuterie::DefinirIntervalle(int ms) {
  intervalle_ = ms;
  // On a running timer, Qt starts the wait again with the new interval.
  interne->minuterie.setInterval(ms);
}

void Tminuterie::DefinirActive(bool a) {
  if (a == active_) return;  // une minuterie active n'est pas relancée
  active_ = a;
  if (a) interne->minuterie.start();
  else interne->minuterie.stop();
}

void Tminuterie::Battre() {
  // The handler is tested at each beat, so it can be set or removed while the timer runs.
  if (SurMinuterie) SurMinuterie();
}
