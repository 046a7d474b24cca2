// Événements réels (ceux que Qt reçoit du système) envoyés aux widgets.
#include "platform/simulation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include "platform/widgets.h"

// Turns the platform layer's own buttons, key codes and state masks into Qt events and delivers
// them with sendEvent, so the handlers have run by the time a function returns. One route sends
// straight to the control's widget, with no check of what covers it. The other goes through the
// native window, where Qt picks the receiver, and does nothing while that window does not exist.
// The last functions act on the window itself or read back its pointer shape and pixels.
int CleQt(int touche);  // controles.cpp

namespace {

Qt::MouseButton BoutonQt(TboutonSouris b) {
  switch (b) {
    case boutonDroit: return Qt::RightButton;
    case boutonMilieu: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

// Reads only the keyboard bits; BoutonsQt reads the button bits of the same mask. With ssCtrl |
// ssGauche (12), this gives ControlModifier and BoutonsQt gives LeftButton.
Qt::KeyboardModifiers ModificateursQt(TetatTouches e) {
  Qt::KeyboardModifiers m;
  if (e & ssMaj) m |= Qt::ShiftModifier;
  if (e & ssAlt) m |= Qt::AltModifier;
  if (e & ssCtrl) m |= Qt::ControlModifier;
  return m;
}

Qt::MouseButtons BoutonsQt(TetatTouches e) {
  Qt::MouseButtons b;
  if (e & ssGauche) b |= Qt::LeftButton;
  if (e & ssDroit) b |= Qt::RightButton;
  if (e & ssMilieu) b |= Qt::MiddleButton;
  return b;
}

// x and y are relative to cibleSouris, which must exist. bouton is the button that changed,
// boutons those held once the event has happened.
void Envoyer(Tcontrole& c, QEvent::Type type, int x, int y, Qt::MouseButton bouton, Qt::MouseButtons boutons,
             TetatTouches etat) {
  QWidget* w = c.interne->cibleSouris;
  const QPointF local(x, y);
  QMouseEvent e(type, local, w->mapToGlobal(local), bouton, boutons, ModificateursQt(etat));
  QApplication::sendEvent(w, &e);
}

// w must survive the handling of the press, since the release goes to the same widget.
void EnvoyerTouche(QWidget* w, int cle, const QString& texte, Qt::KeyboardModifiers m) {
  QKeyEvent bas(QEvent::KeyPress, cle, m, texte);
  QApplication::sendEvent(w, &bas);
  QKeyEvent haut(QEvent::KeyRelease, cle, m, texte);
  QApplication::sendEvent(w, &haut);
}

}  // namespace

// Qt counts the pressed button among those held, so it is added to etat: a right press with
// ssGauche reports left and right.
void SimulerSourisBas(Tcontrole& c, int x, int y, TboutonSouris b, TetatTouches etat) {
  Envoyer(c, QEvent::MouseButtonPress, x, y, BoutonQt(b), BoutonQt(b) | BoutonsQt(etat), etat);
}

// The released button is not removed from etat, so the caller leaves its bit out.
void SimulerSourisHaut(Tcontrole& c, int x, int y, TboutonSouris b, TetatTouches etat) {
  Envoyer(c, QEvent::MouseButtonRelease, x, y, BoutonQt(b), BoutonsQt(etat), etat);
}

void SimulerSourisDeplace(Tcontrole& c, int x, int y, TetatTouches etat) {
  Envoyer(c, QEvent::MouseMove, x, y, Qt::NoButton, BoutonsQt(etat), etat);
}

void SimulerClic(Tcontrole& c, int x, int y, TboutonSouris b) {
  SimulerSourisBas(c, x, y, b);
  SimulerSourisHaut(c, x, y, b);
}

// Follows Qt's order of press, release, double click, release: the double click event replaces the
// second press.
void SimulerDoubleClic(Tcontrole& c, int x, int y) {
  SimulerClic(c, x, y);
  Envoyer(c, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton, 0);
  SimulerSourisHaut(c, x, y);
}

// Only these three keys carry text; the others, such as the arrows, are sent with an empty string.
void SimulerTouche(Tcontrole& c, int touche, TetatTouches etat) {
  QString texte;
  if (touche == toucheEntree) texte = "\r";
  else if (touche == toucheEspace) texte = " ";
  else if (touche == toucheRetour) texte = "\b";
  EnvoyerTouche(c.interne->widget, CleQt(touche), texte, ModificateursQt(etat));
}

void SimulerFrappe(Tcontrole& c, const std::string& texte) {
  for (char ch : texte) {
    const QString u = VersUnicode(std::string(1, ch));
    EnvoyerTouche(c.interne->widget, Qt::Key_unknown, u, Qt::NoModifier);
  }
}

void SimulerFrappeUnicode(Tcontrole& c, const char* utf8) {
  const QString u = QString::fromUtf8(utf8);
  for (qsizetype i = 0; i < u.size(); ++i) {
    // A character beyond U+FFFF takes two UTF-16 units: n is then 2, and the loop skips the second
    // one. A lone surrogate goes out by itself.
    const qsizetype n = u[i].isHighSurrogate() && i + 1 < u.size() && u[i + 1].isLowSurrogate() ? 2 : 1;
    EnvoyerTouche(c.interne->widget, Qt::Key_unknown, u.mid(i, n), Qt::NoModifier);
    i += n - 1;
  }
}

void SimulerFermetureSysteme(Tfenetre& f) { f.interne->widget->close(); }

void SimulerActivation(Tfenetre& f) {
  f.interne->widget->activateWindow();
  QCoreApplication::processEvents();
}

namespace {

// Le point (x, y) du contrôle, vu de la fenêtre qui le porte et de l'écran.
struct TpointFenetre {
  QWindow* fenetre = nullptr;
  QWidget* fiche = nullptr;
  QPointF local, global;
};
// fenetre stays null until Qt has created the native window, so callers test it before sending.
TpointFenetre PointFenetre(Tcontrole& c, int x, int y) {
  TpointFenetre p;
  QWidget* cible = c.interne->cibleSouris;
  p.fiche = cible->window();
  p.fenetre = p.fiche->windowHandle();
  p.local = QPointF(cible->mapTo(p.fiche, QPoint(x, y)));
  p.global = QPointF(p.fiche->mapToGlobal(p.local.toPoint()));
  return p;
}

}  // namespace

// Les événements vont à la fenêtre elle-même (et non au widget) : Qt y choisit
// le widget sous le pointeur, lui envoie entrées et sorties et pose la forme
// du pointeur, comme pour un vrai mouvement.
void SimulerPointeurSur(Tcontrole& c, int x, int y) {
  const TpointFenetre p = PointFenetre(c, x, y);
  if (!p.fenetre) return;
  // The enter event must precede the move, and is sent only if Qt does not already place the
  // pointer over the window.
  if (!p.fiche->underMouse()) {
    QEnterEvent entree(p.local, p.local, p.global);
    QApplication::sendEvent(p.fenetre, &entree);
  }
  QMouseEvent e(QEvent::MouseMove, p.local, p.local, p.global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(p.fenetre, &e);
}

void SimulerSourisParFenetre(Tcontrole& c, TgesteSouris geste, int x, int y, TboutonSouris b,
                             TetatTouches enfonces) {
  const TpointFenetre p = PointFenetre(c, x, y);
  if (!p.fenetre) return;
  const Qt::MouseButtons tenus = BoutonsQt(enfonces);
  QEvent::Type type = QEvent::MouseMove;
  Qt::MouseButton bouton = Qt::NoButton;
  Qt::MouseButtons boutons = tenus;
  if (geste == gesteBas) {
    type = QEvent::MouseButtonPress;
    bouton = BoutonQt(b);
    boutons = tenus | bouton;
  } else if (geste == gesteHaut) {
    type = QEvent::MouseButtonRelease;
    bouton = BoutonQt(b);
    // Unlike SimulerSourisHaut, this removes the released button itself: releasing left with
    // ssGauche | ssDroit leaves right alone.
    boutons = tenus & ~Qt::MouseButtons(bouton);
  }
  QMouseEvent e(type, p.local, p.local, p.global, bouton, boutons, ModificateursQt(enfonces));
  QApplication::sendEvent(p.fenetre, &e);
}

void SimulerMolette(Tcontrole& c, int x, int y, int crans) {
  const TpointFenetre p = PointFenetre(c, x, y);
  if (!p.fenetre) return;
  // Qt counts in eighths of a degree and a usual notch is 15 degrees, hence 120; crans = -2 gives
  // -240.
  QWheelEvent e(p.local, p.global, QPoint(), QPoint(0, 120 * crans), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(p.fenetre, &e);
}

void SimulerRedimensionnement(Tfenetre& f, int largeur, int hauteur) {
  f.interne->widget->resize(largeur, hauteur);
  QCoreApplication::processEvents();
}

// Qt puts the shape of the widget under the pointer on the native window, so bring the pointer
// there first with SimulerPointeurSur.
int PointeurAffiche(Tfenetre& f) {
  QWindow* fenetre = f.interne->widget->windowHandle();
  return fenetre ? CodeCurseur(fenetre->cursor().shape()) : crDefaut;
}

Timage CapturerControle(Tcontrole& c) {
  Timage r;
  r.donnees = std::make_shared<TimageDonnees>(c.interne->widget->grab().toImage().convertToFormat(QImage::Format_RGB32));
  return r;
}

Timage CapturerEcran(Tcontrole& c) {
  QWidget* w = c.interne->widget;
  QWidget* fenetre = w->window();
  // The grab takes window coordinates, so the control's top left corner is converted first.
  const QPoint coin = w->mapTo(fenetre, QPoint(0, 0));
  Timage r;
  r.donnees = std::make_shared<TimageDonnees>(fenetre->screen()
                                                  ->grabWindow(fenetre->winId(), coin.x(), coin.y(), w->width(), w->height())
                                                  .toImage()
                                                  .convertToFormat(QImage::Format_RGB32));
  return r;
}
